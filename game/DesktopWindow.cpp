/*
 * Makes an SFML surface and gives its ownership to the display.
 */
#include "DesktopWindow.h"

#include "SfmlSurface.h"
#include <zv/DisplayManager.h>

#include <memory>

void useDesktopWindow() {
  zv::DisplayManager::useWindow(std::make_unique<zv::SfmlSurface>());
}

#include "DesktopWindow.h"

#include "DisplayManager.h"
#include "SfmlSurface.h"

#include <memory>

void useDesktopWindow() {
  zv::DisplayManager::useWindow(std::make_unique<zv::SfmlSurface>());
}

#include "SfmlSurface.h"

#include "BatchedRenderer.h"
#include "GlDisplay.h"
#include "PerCellRenderer.h"
#include "SfmlInput.h"
#include "WindowWatch.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace zv {

namespace {

// The window's size on the desktop: its own, or, for a window larger than the desktop,
// the largest of its shape that takes nine tenths of the desktop's width or height, room
// left for its frame.
sf::Vector2u shownSize(int widthPixels, int heightPixels, int desktopWidth, int desktopHeight) {
  if (widthPixels <= desktopWidth && heightPixels <= desktopHeight)
    return sf::Vector2u(static_cast<unsigned>(widthPixels), static_cast<unsigned>(heightPixels));
  const double scale = 0.9 * std::min(static_cast<double>(desktopWidth) / widthPixels,
                                      static_cast<double>(desktopHeight) / heightPixels);
  return sf::Vector2u(static_cast<unsigned>(std::max(1.0, widthPixels * scale)),
                      static_cast<unsigned>(std::max(1.0, heightPixels * scale)));
}

} // namespace

std::unique_ptr<CellRenderer> SfmlSurface::makeRenderer(const sf::Font &font,
                                                        CellGeometry geometry) {
#ifdef ZV_PER_CELL_SURFACE
  return std::make_unique<PerCellRenderer>(font, geometry);
#else
  return std::make_unique<BatchedRenderer>(font, geometry);
#endif
}

SfmlSurface::SfmlSurface(WindowNeeds given) : needs(std::move(given)) {}

bool SfmlSurface::open(int columns, int rows, const std::string &title) {
  if (!needs.desktopFound)
    return false;
  return openWindow(columns, rows, needs.desktopWidth, needs.desktopHeight, title, true);
}

bool SfmlSurface::openWindowed(int columns, int rows, int widthPixels, int heightPixels,
                               const std::string &title) {
  return openWindow(columns, rows, widthPixels, heightPixels, title, false);
}

bool SfmlSurface::openWindow(int columns, int rows, int widthPixels, int heightPixels,
                             const std::string &title, bool borderless) {
  geometry = CellGeometry(widthPixels, heightPixels, columns, rows);
  // Should the windowing library still crash, the lines logged so far are on disk.
  if (needs.flushLog)
    needs.flushLog();
  std::string reason;
  if (!displayCanShowGl(reason))
    return refuseWindow(reason);
  const int desktopWidth = needs.desktopWidth, desktopHeight = needs.desktopHeight;
  const bool desktopKnown = needs.desktopFound;
  sf::Vector2u shown(static_cast<unsigned>(widthPixels), static_cast<unsigned>(heightPixels));
  if (!borderless && desktopKnown)
    shown = shownSize(widthPixels, heightPixels, desktopWidth, desktopHeight);
  beginWindowCreation(needs.windowRefused);
  window = std::make_unique<sf::RenderWindow>(sf::VideoMode(shown.x, shown.y, 32), title,
                                              borderless ? sf::Style::None : sf::Style::Default);
  endWindowCreation();
  if (!window->isOpen()) {
    window.reset();
    return refuseWindow("the windowing library could not make it there");
  }
  // The game draws its own pixels; a window shown smaller shows them scaled.
  window->setView(sf::View(
      sf::FloatRect(0, 0, static_cast<float>(widthPixels), static_cast<float>(heightPixels))));
  if (borderless) {
    window->setPosition(sf::Vector2i(0, 0));
    window->setMouseCursorVisible(false);
  } else if (desktopKnown) {
    // In the middle of the desktop: where SFML puts it, part of it can lie off the screen.
    window->setPosition(sf::Vector2i(std::max(0, (desktopWidth - static_cast<int>(shown.x)) / 2),
                                     std::max(0, (desktopHeight - static_cast<int>(shown.y)) / 2)));
  }
  window->setVerticalSyncEnabled(true);
  window->setActive(true);
  // The renderer draws each frame over a black picture, the first one too.
  window->clear(sf::Color::Black);
  watchWindow(window->getSystemHandle());
  return true;
}

// The game ends before its window shows anything, so the terminal hears why.
bool SfmlSurface::refuseWindow(const std::string &reason) {
  std::fprintf(stderr, "Could not create the game's window on the display %s: %s\n",
               displayName().c_str(), reason.c_str());
  return false;
}

bool SfmlSurface::isOpen() const {
  return window != nullptr;
}

void SfmlSurface::close() {
  renderer.reset();
  if (!window)
    return;
  if (isWindowLost()) {
    // The driver may still hold a frame drawn for the lost window, whose buffers went with
    // it: closing the window would have that frame drawn into them, or free the drawing
    // code under the driver's threads. The lost window is kept, unused, until the process ends.
    static auto *lostWindows = new std::vector<std::unique_ptr<sf::RenderWindow>>;
    lostWindows->push_back(std::move(window));
    return;
  }
  window->close();
  window.reset();
}

bool SfmlSurface::loadFont(const std::string &fileName) {
  renderer.reset();
  // A pipe or a device in the font's place would hold the start for ever.
  std::error_code error;
  if (!std::filesystem::is_regular_file(fileName, error) || !font.loadFromFile(fileName))
    return false;
  renderer = makeRenderer(font, geometry);
  return true;
}

// A frame that the window shows already is not presented again, nor one whose window
// has gone: the driver's copy to a window that is no more can fail in the driver itself.
// Drawing asks the server about the window, so a loss is known before the copy.
void SfmlSurface::present(const CellFrame &frame) {
  if (!window || isWindowLost())
    return;
  bool newPicture = true;
  if (renderer)
    newPicture = renderer->draw(*window, frame);
  else
    window->clear(sf::Color::Black);
  if (newPicture && !isWindowLost())
    window->display();
}

void SfmlSurface::setKeyRepeatEnabled(bool enabled) {
  if (window)
    window->setKeyRepeatEnabled(enabled);
}

std::unique_ptr<InputSource> SfmlSurface::makeInput() {
  const sf::View &view = window->getView();
  return std::make_unique<SfmlInput>(*window, view.getSize(), needs.log);
}

} // namespace zv

/*
 * Draws character cells into a borderless SFML window and hands out the input source that reads
 * the same window. The window pointer is the shared state: open() sets it, close() empties it, and
 * isOpen() only tests it for null. Drawing, display(), clear() and makeInput() use it unchecked,
 * so they need a successful open() first.
 */
#include "SfmlSurface.h"

#include "Files.h"
#include "SfmlInput.h"
#include "WindowWatch.h"

namespace zv {

sf::Color toSfmlColor(Color color) {
  switch (color) {
  case BLACK:
    return sf::Color::Black;
  case RED:
    return sf::Color::Red;
  case GREEN:
    return sf::Color::Green;
  case YELLOW:
    return sf::Color::Yellow;
  case BLUE:
    return sf::Color::Blue;
  case MAGENTA:
    return sf::Color::Magenta;
  case CYAN:
    return sf::Color::Cyan;
  default:
    return sf::Color::White;
  }
}

bool SfmlSurface::open(int widthPixels, int heightPixels, const std::string &title) {
  window = std::make_unique<sf::RenderWindow>(
      sf::VideoMode(static_cast<unsigned>(widthPixels), static_cast<unsigned>(heightPixels), 32),
      title, sf::Style::None);
  // A window that failed to open is dropped, since isOpen() would otherwise report it as open.
  if (!window->isOpen()) {
    window.reset();
    return false;
  }
  window->setPosition(sf::Vector2i(0, 0));
  window->setMouseCursorVisible(false);
  window->setVerticalSyncEnabled(true);
  window->setActive(true);
  watchWindow(window->getSystemHandle());
  return true;
}

bool SfmlSurface::isOpen() const {
  return window != nullptr;
}

void SfmlSurface::close() {
  if (!window)
    return;
  window->close();
  window.reset();
}

bool SfmlSurface::loadFont(const std::string &fileName) {
  return isRegularFile(fileName) && font.loadFromFile(fileName);
}

void SfmlSurface::drawCell(float x, float y, float cellWidth, float cellHeight,
                           unsigned characterSize, char character, Color color, bool noBackground) {
  // The text refers to the font member rather than copying it, so both must live in the same
  // surface.
  if (!text) {
    text.emplace("", font, 30);
    rectangle.emplace(sf::Vector2f(0, 0));
  }
  if (!noBackground) {
    rectangle->setSize(sf::Vector2f(cellWidth, cellHeight));
    rectangle->setFillColor(sf::Color::Black);
    // The background sits a third of a cell lower than the text position: with y 60 and cellHeight
    // 30 it starts at 71. It is drawn first, or it would cover the character.
    rectangle->setPosition(x + 1, y + cellHeight / 3 + 1);
    window->draw(*rectangle);
  }
  text->setString(sf::String(character));
  text->setStyle(sf::Text::Bold);
  text->setCharacterSize(characterSize);
  const sf::Color shade = toSfmlColor(color);
  text->setFillColor(shade);
  text->setOutlineColor(shade);
  text->setPosition(x, y);
  window->draw(*text);
}

void SfmlSurface::display() {
  window->display();
}

void SfmlSurface::clear() {
  window->clear(sf::Color::Black);
}

void SfmlSurface::setKeyRepeatEnabled(bool enabled) {
  if (window)
    window->setKeyRepeatEnabled(enabled);
}

std::unique_ptr<InputSource> SfmlSurface::makeInput() {
  // The input keeps a reference to this window, so it must not be used after close() or another
  // open().
  return std::make_unique<SfmlInput>(*window);
}

} // namespace zv

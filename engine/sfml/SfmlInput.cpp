#include "SfmlInput.h"

#include "WindowWatch.h"

#include <SFML/Window.hpp>

namespace zv {

bool SfmlInput::pollEvent(WindowEvent &event) {
  // A lost window is closed for good: every pass is told so, and the log once.
  if (isWindowLost()) {
    if (!lossLogged && log)
      log("WARN  SfmlInput::pollEvent() The window was lost (destroyed, or its display "
          "connection broken): the game ends");
    lossLogged = true;
    event = WindowEvent();
    event.kind = WindowEvent::CLOSED;
    return true;
  }
  sf::Event raw;
  if (!window.pollEvent(raw))
    return false;
  event = events.translate(raw);
  if (event.kind == WindowEvent::POINTER_MOVED || event.kind == WindowEvent::BUTTON_PRESSED)
    toDrawn(event.x, event.y);
  return true;
}

void SfmlInput::toDrawn(int &x, int &y) const {
  const sf::Vector2u shown = window.getSize();
  if (shown.x == 0 || shown.y == 0)
    return;
  x = static_cast<int>(static_cast<float>(x) * drawnSize.x / static_cast<float>(shown.x));
  y = static_cast<int>(static_cast<float>(y) * drawnSize.y / static_cast<float>(shown.y));
}

// On a broken display connection the library's answers are whatever its buffers held,
// so nothing counts as held once the window is lost, the call that found it out included.
bool SfmlInput::isKeyPressed(Key key) {
  return events.isKeyDown(key) && !isWindowLost();
}

bool SfmlInput::isButtonPressed(MouseButton button) {
  if (!events.isPressSeen(button))
    return false;
  const sf::Mouse::Button codes[] = {sf::Mouse::Left, sf::Mouse::Right, sf::Mouse::Middle};
  const bool pressed = sf::Mouse::isButtonPressed(codes[button]);
  return pressed && !isWindowLost();
}

void SfmlInput::getPointerPosition(int &x, int &y) {
  // The desktop's corner, for the borderless window that lies there.
  const sf::Vector2i where = sf::Mouse::getPosition(window);
  x = where.x;
  y = where.y;
  toDrawn(x, y);
}

} // namespace zv

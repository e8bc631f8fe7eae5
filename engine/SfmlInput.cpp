#include "SfmlInput.h"

#include "LogManager.h"
#include "WindowWatch.h"

#include <SFML/Window.hpp>

namespace zv {

bool SfmlInput::pollEvent(WindowEvent &event) {
  // A lost window is closed for good: every pass is told so, and the log once.
  if (isWindowLost()) {
    if (!lossLogged)
      LogManager::getInstance().writeLog(
          "WARN  SfmlInput::pollEvent() The window was lost (destroyed, or its display "
          "connection broken): the game ends");
    lossLogged = true;
    event = WindowEvent();
    event.kind = WindowEvent::CLOSED;
    return true;
  }
  sf::Event raw;
  if (!window.pollEvent(raw))
    return false;
  event = WindowEvent();
  switch (raw.type) {
  case sf::Event::Closed:
    event.kind = WindowEvent::CLOSED;
    break;
  case sf::Event::KeyPressed:
  case sf::Event::KeyReleased:
    event.kind =
        raw.type == sf::Event::KeyPressed ? WindowEvent::KEY_PRESSED : WindowEvent::KEY_RELEASED;
    event.code = raw.key.code;
    break;
  case sf::Event::MouseMoved:
    event.kind = WindowEvent::POINTER_MOVED;
    event.x = raw.mouseMove.x;
    event.y = raw.mouseMove.y;
    break;
  case sf::Event::MouseButtonPressed:
    event.kind = WindowEvent::BUTTON_PRESSED;
    event.code = raw.mouseButton.button;
    event.x = raw.mouseButton.x;
    event.y = raw.mouseButton.y;
    if (raw.mouseButton.button >= 0 && raw.mouseButton.button < 3)
      pressSeen[raw.mouseButton.button] = true;
    break;
  case sf::Event::MouseButtonReleased:
    if (raw.mouseButton.button >= 0 && raw.mouseButton.button < 3)
      pressSeen[raw.mouseButton.button] = false;
    break;
  default:
    event.kind = WindowEvent::OTHER;
    break;
  }
  return true;
}

// On a broken display connection the library's answers are whatever its buffers held,
// so nothing counts as held once the window is lost, the call that found it out included.
bool SfmlInput::isKeyPressed(int keyCode) {
  const bool pressed = sf::Keyboard::isKeyPressed(static_cast<sf::Keyboard::Key>(keyCode));
  return pressed && !isWindowLost();
}

bool SfmlInput::isButtonPressed(int buttonCode) {
  if (buttonCode < 0 || buttonCode >= 3 || !pressSeen[buttonCode])
    return false;
  const bool pressed = sf::Mouse::isButtonPressed(static_cast<sf::Mouse::Button>(buttonCode));
  return pressed && !isWindowLost();
}

void SfmlInput::getPointerPosition(int &x, int &y) {
  const sf::Vector2i where = sf::Mouse::getPosition();
  x = where.x;
  y = where.y;
}

} // namespace zv

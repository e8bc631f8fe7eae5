/*
 * Turns the windowing library's events into the engine's and notes on the way which keys and
 * buttons are down. Only translate() changes those notes, so each raw event must pass through it,
 * in order of arrival. The two queries answer from the events translated so far and do not ask the
 * device.
 */
#include "SfmlEvents.h"

#include "SfmlKeys.h"

#include <SFML/Window/Event.hpp>

namespace zv {

namespace {

MouseButton translateButton(int buttonCode) {
  switch (buttonCode) {
  case sf::Mouse::Left:
    return LEFT;
  case sf::Mouse::Right:
    return RIGHT;
  case sf::Mouse::Middle:
    return MIDDLE;
  default:
    return UNDEFINED_MOUSE_BUTTON;
  }
}

} // namespace

WindowEvent SfmlEvents::translate(const sf::Event &raw) {
  WindowEvent event;
  switch (raw.type) {
  case sf::Event::Closed:
    event.kind = WindowEvent::CLOSED;
    break;
  case sf::Event::KeyPressed:
  case sf::Event::KeyReleased: {
    const bool press = raw.type == sf::Event::KeyPressed;
    event.kind = press ? WindowEvent::KEY_PRESS : WindowEvent::KEY_RELEASE;
    event.key = translateKey(raw.key.code);
    // An unmapped key is still reported as a press or release, but no state is kept for it.
    if (event.key != UNDEFINED_KEY)
      keysDown[static_cast<size_t>(event.key)] = press;
    break;
  }
  case sf::Event::LostFocus:
    // Keys released while another window has the keyboard send this one nothing.
    keysDown.fill(false);
    break;
  case sf::Event::MouseMoved:
    event.kind = WindowEvent::POINTER_MOVED;
    event.x = raw.mouseMove.x;
    event.y = raw.mouseMove.y;
    break;
  case sf::Event::MouseButtonPressed:
    event.kind = WindowEvent::BUTTON_PRESSED;
    event.button = translateButton(raw.mouseButton.button);
    event.x = raw.mouseButton.x;
    event.y = raw.mouseButton.y;
    if (event.button != UNDEFINED_MOUSE_BUTTON)
      pressSeen[static_cast<size_t>(event.button)] = true;
    break;
  // A release only clears the button's mark: the event returned keeps the kind it was constructed
  // with.
  case sf::Event::MouseButtonReleased: {
    const MouseButton button = translateButton(raw.mouseButton.button);
    if (button != UNDEFINED_MOUSE_BUTTON)
      pressSeen[static_cast<size_t>(button)] = false;
    break;
  }
  default:
    break;
  }
  return event;
}

bool SfmlEvents::isKeyDown(Key key) const {
  // The range is tested before the array is read, so a key outside it counts as up.
  return key >= 0 && key <= MAX_KEY && keysDown[static_cast<size_t>(key)];
}

bool SfmlEvents::isPressSeen(MouseButton button) const {
  return button >= LEFT && button <= MIDDLE && pressSeen[static_cast<size_t>(button)];
}

} // namespace zv

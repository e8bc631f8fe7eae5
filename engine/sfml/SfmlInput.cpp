#include "SfmlInput.h"

#include "WindowWatch.h"
#include <zv/LogManager.h>

#include <SFML/Window.hpp>

namespace zv {

namespace {

// The windowing library's key code for each engine key 0 to MAX_KEY; -1 for none.
constexpr std::array<int, MAX_KEY + 1> makeKeyCodes() {
  std::array<int, MAX_KEY + 1> codes{};
  for (int &code : codes)
    code = -1;
  codes[SPACE] = sf::Keyboard::Space;
  codes[RETURN] = sf::Keyboard::Enter;
  codes[ESCAPE] = sf::Keyboard::Escape;
  codes[TAB] = sf::Keyboard::Tab;
  codes[LEFT_ARROW] = sf::Keyboard::Left;
  codes[RIGHT_ARROW] = sf::Keyboard::Right;
  codes[UP_ARROW] = sf::Keyboard::Up;
  codes[DOWN_ARROW] = sf::Keyboard::Down;
  codes[MINUS] = sf::Keyboard::Hyphen;
  codes[EQUAL] = sf::Keyboard::Equal;
  codes[TILDE] = sf::Keyboard::Tilde;
  codes[PERIOD] = sf::Keyboard::Period;
  codes[COMMA] = sf::Keyboard::Comma;
  codes[SLASH] = sf::Keyboard::Slash;
  codes[LEFT_CONTROL] = sf::Keyboard::LControl;
  codes[RIGHT_CONTROL] = sf::Keyboard::RControl;
  codes[LEFT_SHIFT] = sf::Keyboard::LShift;
  codes[RIGHT_SHIFT] = sf::Keyboard::RShift;
  for (int i = 0; i < 12; ++i)
    codes[F1 + i] = sf::Keyboard::F1 + i;
  for (int i = 0; i < 26; ++i)
    codes[A + i] = sf::Keyboard::A + i;
  for (int i = 0; i < 9; ++i)
    codes[NUM1 + i] = sf::Keyboard::Num1 + i;
  codes[NUM0] = sf::Keyboard::Num0;
  return codes;
}

constexpr std::array<int, MAX_KEY + 1> KEY_CODES = makeKeyCodes();

} // namespace

Key SfmlInput::translateKey(int keyCode) {
  for (int key = 0; key <= MAX_KEY; ++key)
    if (KEY_CODES[static_cast<size_t>(key)] == keyCode && keyCode >= 0)
      return static_cast<Key>(key);
  return UNDEFINED_KEY;
}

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
  event = events.translate(raw);
  return true;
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
}

} // namespace zv

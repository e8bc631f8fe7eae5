/*
 * Builds, at compile time, a table from engine key to windowing library code, then answers
 * translateKey by searching it backwards, from code to key. A key missing from the table comes out
 * as UNDEFINED_KEY.
 */
#include "SfmlKeys.h"

#include <SFML/Window/Keyboard.hpp>

#include <array>
#include <cstddef>

namespace zv {

namespace {

// The windowing library's key code for each engine key 0 to MAX_KEY; -1 for none.
constexpr std::array<int, MAX_KEY + 1> makeKeyCodes() {
  std::array<int, MAX_KEY + 1> codes{};
  // Zero cannot mark a gap, as it is the library's code for the letter A.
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
  // The function keys, the letters and the digits 1 to 9 each follow one another in both.
  const auto inOrder = [&codes](std::size_t firstKey, int firstCode, int count) {
    for (int i = 0; i < count; ++i)
      codes[firstKey + static_cast<std::size_t>(i)] = firstCode + i;
  };
  // With i = 11, the last step here pairs F12 with the library's F12.
  inOrder(F1, sf::Keyboard::F1, 12);
  inOrder(A, sf::Keyboard::A, 26);
  inOrder(NUM1, sf::Keyboard::Num1, 9);
  codes[NUM0] = sf::Keyboard::Num0;
  return codes;
}

constexpr std::array<int, MAX_KEY + 1> KEY_CODES = makeKeyCodes();

} // namespace

Key translateKey(int keyCode) {
  // The lowest engine key wins. The library's unknown key is -1, the same as a gap, so without the
  // test for negatives it would match the first unmapped key.
  for (int key = 0; key <= MAX_KEY; ++key)
    if (KEY_CODES[static_cast<size_t>(key)] == keyCode && keyCode >= 0)
      return static_cast<Key>(key);
  return UNDEFINED_KEY;
}

} // namespace zv

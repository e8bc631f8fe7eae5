#pragma once
// A key went down, went up, or is held down at this pass.

#include <zv/Event.h>

namespace zv {

enum Key : int {
  UNDEFINED_KEY = -1,
  SPACE = 0,
  RETURN,
  ESCAPE,
  TAB,
  LEFT_ARROW,
  RIGHT_ARROW,
  UP_ARROW,
  DOWN_ARROW,
  // 8 belongs to no key.
  MINUS = 9,
  EQUAL,
  TILDE,
  PERIOD,
  COMMA,
  SLASH,
  LEFT_CONTROL,
  RIGHT_CONTROL,
  LEFT_SHIFT,
  RIGHT_SHIFT,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  NUM1,
  NUM2,
  NUM3,
  NUM4,
  NUM5,
  NUM6,
  NUM7,
  NUM8,
  NUM9,
  NUM0,
};

const int MAX_KEY = NUM0;

enum KeyboardAction : int {
  KEY_PRESSED = 0,
  KEY_RELEASED = 1,
  KEY_DOWN = 2,
};

class EventKeyboard : public Event {
public:
  EventKeyboard() { setType(KEYBOARD_EVENT); }
  EventKeyboard(Key k, KeyboardAction action) : key(k), keyboardAction(action) {
    setType(KEYBOARD_EVENT);
  }

  Key getKey() const { return key; }
  void setKey(Key k) { key = k; }
  KeyboardAction getKeyboardAction() const { return keyboardAction; }
  void setKeyboardAction(KeyboardAction action) { keyboardAction = action; }

private:
  Key key = UNDEFINED_KEY;
  KeyboardAction keyboardAction = KEY_PRESSED;
};

} // namespace zv

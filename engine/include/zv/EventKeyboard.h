#pragma once
/// \file
/// A key went down, went up, or is held down at this pass.

#include <zv/Event.h>

namespace zv {

/// The keys the engine tells apart; a key press or release of any other is UNDEFINED_KEY.
enum Key : int {
  UNDEFINED_KEY = -1, ///< A key that is none of these, or none at all.
  SPACE = 0,          ///< The space bar.
  RETURN,             ///< Return (Enter).
  ESCAPE,             ///< Escape.
  TAB,                ///< Tab.
  LEFT_ARROW,         ///< The left arrow.
  RIGHT_ARROW,        ///< The right arrow.
  UP_ARROW,           ///< The up arrow.
  DOWN_ARROW,         ///< The down arrow.
  // NOT_A_KEY (8) belongs to no key.
  MINUS = 9,     ///< The minus key.
  EQUAL,         ///< The equals key.
  TILDE,         ///< The tilde key.
  PERIOD,        ///< The full stop.
  COMMA,         ///< The comma.
  SLASH,         ///< The slash.
  LEFT_CONTROL,  ///< The left Control key.
  RIGHT_CONTROL, ///< The right Control key.
  LEFT_SHIFT,    ///< The left Shift key.
  RIGHT_SHIFT,   ///< The right Shift key.
  F1,            ///< The function key F1.
  F2,            ///< The function key F2.
  F3,            ///< The function key F3.
  F4,            ///< The function key F4.
  F5,            ///< The function key F5.
  F6,            ///< The function key F6.
  F7,            ///< The function key F7.
  F8,            ///< The function key F8.
  F9,            ///< The function key F9.
  F10,           ///< The function key F10.
  F11,           ///< The function key F11.
  F12,           ///< The function key F12.
  A,             ///< The letter A.
  B,             ///< The letter B.
  C,             ///< The letter C.
  D,             ///< The letter D.
  E,             ///< The letter E.
  F,             ///< The letter F.
  G,             ///< The letter G.
  H,             ///< The letter H.
  I,             ///< The letter I.
  J,             ///< The letter J.
  K,             ///< The letter K.
  L,             ///< The letter L.
  M,             ///< The letter M.
  N,             ///< The letter N.
  O,             ///< The letter O.
  P,             ///< The letter P.
  Q,             ///< The letter Q.
  R,             ///< The letter R.
  S,             ///< The letter S.
  T,             ///< The letter T.
  U,             ///< The letter U.
  V,             ///< The letter V.
  W,             ///< The letter W.
  X,             ///< The letter X.
  Y,             ///< The letter Y.
  Z,             ///< The letter Z.
  NUM1,          ///< The digit 1 of the top row.
  NUM2,          ///< The digit 2 of the top row.
  NUM3,          ///< The digit 3 of the top row.
  NUM4,          ///< The digit 4 of the top row.
  NUM5,          ///< The digit 5 of the top row.
  NUM6,          ///< The digit 6 of the top row.
  NUM7,          ///< The digit 7 of the top row.
  NUM8,          ///< The digit 8 of the top row.
  NUM9,          ///< The digit 9 of the top row.
  NUM0,          ///< The digit 0 of the top row.
};

/// The highest key value; the keys held down are looked for from 0 up to it.
const int MAX_KEY = NUM0;

/// The one value from 0 to MAX_KEY that belongs to no key, between DOWN_ARROW and MINUS:
/// it is never reported.
const int NOT_A_KEY = 8;

/// What happened to the key: each pass brings the presses and releases since the last
/// pass, then a KEY_DOWN for every key held.
enum KeyboardAction : int {
  KEY_PRESSED = 0,  ///< The key went down: once a press, as key repeat is off.
  KEY_RELEASED = 1, ///< The key came up.
  KEY_DOWN = 2,     ///< The key is held down at this pass: once every pass while it is.
};

/// A key went down, went up, or is held down at this pass.
///
/// The input manager reads the keyboard once at the beginning of every pass
/// (InputManager::getInput()) and offers every object, in this order:
/// - KEY_PRESSED once when a key goes down and KEY_RELEASED once when it comes up, in the
///   order they happened since the last pass. Key repeat is off while the engine runs, so
///   a key held down sends no second KEY_PRESSED.
/// - KEY_DOWN once every pass for each key held down as the pass reads the keyboard, from
///   value 0 up to MAX_KEY: the pass in which a key goes down brings its KEY_PRESSED and,
///   while it stays down, its first KEY_DOWN.
///
/// The keys are keys, not the characters they type: Shift and A give LEFT_SHIFT (or
/// RIGHT_SHIFT) and A, and NUM1 is the 1 of the top row whatever is shifted. A key the
/// engine does not tell apart arrives as UNDEFINED_KEY when it goes down or up, and never
/// as KEY_DOWN. A handler tests the event's type before it casts it:
/// \code
/// int Ship::eventHandler(const zv::Event &event) {
///   if (!event.isType(zv::KEYBOARD_EVENT))
///     return 0;
///   const auto &keyboard = static_cast<const zv::EventKeyboard &>(event);
///   if (keyboard.getKey() == zv::LEFT_ARROW && keyboard.getKeyboardAction() == zv::KEY_DOWN)
///     setPosition(getPosition() + zv::Vector(-1, 0)); // one cell a pass while held
///   return 1;
/// }
/// \endcode
class EventKeyboard : public Event {
public:
  /// An UNDEFINED_KEY, pressed.
  EventKeyboard() : Event(KEYBOARD_EVENT) {}
  /// The action happened to key k.
  EventKeyboard(Key k, KeyboardAction action)
      : Event(KEYBOARD_EVENT), key(k), keyboardAction(action) {}

  /// The key the action happened to; UNDEFINED_KEY for a key the engine does not tell apart.
  Key getKey() const { return key; }
  /// Sets the key.
  void setKey(Key k) { key = k; }
  /// Whether the key went down (KEY_PRESSED), came up (KEY_RELEASED) or is held down at
  /// this pass (KEY_DOWN).
  KeyboardAction getKeyboardAction() const { return keyboardAction; }
  /// Sets what happened to the key.
  void setKeyboardAction(KeyboardAction action) { keyboardAction = action; }

private:
  Key key = UNDEFINED_KEY;
  KeyboardAction keyboardAction = KEY_PRESSED;
};

} // namespace zv

#pragma once
// Where the input manager reads the player's actions: the window's pending events and
// the keys and buttons held down now, in the engine's own keys and buttons.

#include <zv/EventKeyboard.h>
#include <zv/EventMouse.h>

namespace zv {

struct WindowEvent {
  enum Kind { CLOSED, KEY_PRESS, KEY_RELEASE, POINTER_MOVED, BUTTON_PRESSED, OTHER };
  Kind kind = OTHER;
  Key key = UNDEFINED_KEY;
  MouseButton button = UNDEFINED_MOUSE_BUTTON;
  int x = 0; // pointer position in pixels
  int y = 0;
};

class InputSource {
public:
  virtual ~InputSource() = default;

  // Called once at the start of every pass, before anything is read.
  virtual void beginPass() {}
  // The oldest pending window event; false when none is left.
  virtual bool pollEvent(WindowEvent &event) = 0;
  virtual bool isKeyPressed(Key key) = 0;
  virtual bool isButtonPressed(MouseButton button) = 0;
  // The pointer relative to the desktop's top-left corner, in pixels.
  virtual void getPointerPosition(int &x, int &y) = 0;
};

} // namespace zv

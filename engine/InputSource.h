#pragma once
// Where the input manager reads the player's actions: the window's pending events and
// the keys and buttons held down now. Codes are the windowing library's own.

namespace zv {

struct WindowEvent {
  enum Kind { CLOSED, KEY_PRESSED, KEY_RELEASED, POINTER_MOVED, BUTTON_PRESSED, OTHER };
  Kind kind = OTHER;
  int code = -1; // the key code or the button code
  int x = 0;     // pointer position in pixels
  int y = 0;
};

class InputSource {
public:
  virtual ~InputSource() = default;

  // Called once at the start of every pass, before anything is read.
  virtual void beginPass() {}
  // The oldest pending window event; false when none is left.
  virtual bool pollEvent(WindowEvent &event) = 0;
  virtual bool isKeyPressed(int keyCode) = 0;
  virtual bool isButtonPressed(int buttonCode) = 0;
  // The pointer relative to the desktop's top-left corner, in pixels.
  virtual void getPointerPosition(int &x, int &y) = 0;
};

} // namespace zv

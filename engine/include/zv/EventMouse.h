#pragma once
// The pointer moved, a button went down, or a button is held down at this pass.

#include <zv/Event.h>
#include <zv/ValueTypes.h>

namespace zv {

enum MouseAction : int {
  UNDEFINED_MOUSE_ACTION = -1,
  CLICKED = 0,
  PRESSED = 1,
  MOVED = 2,
};

enum MouseButton : int {
  UNDEFINED_MOUSE_BUTTON = -1,
  LEFT = 0,
  RIGHT = 1,
  MIDDLE = 2,
};

class EventMouse : public Event {
public:
  EventMouse() { setType(MOUSE_EVENT); }
  EventMouse(MouseAction action, MouseButton button, Vector where)
      : mouseAction(action), mouseButton(button), mousePosition(where) {
    setType(MOUSE_EVENT);
  }

  MouseAction getMouseAction() const { return mouseAction; }
  void setMouseAction(MouseAction action) { mouseAction = action; }
  MouseButton getMouseButton() const { return mouseButton; }
  void setMouseButton(MouseButton button) { mouseButton = button; }
  // In cells, relative to the window, fractional.
  Vector getMousePosition() const { return mousePosition; }
  void setMousePosition(Vector where) { mousePosition = where; }

private:
  MouseAction mouseAction = UNDEFINED_MOUSE_ACTION;
  MouseButton mouseButton = UNDEFINED_MOUSE_BUTTON;
  Vector mousePosition;
};

} // namespace zv

#pragma once
/// \file
/// The pointer moved, a button went down, or a button is held down at this pass.

#include <zv/Event.h>
#include <zv/ValueTypes.h>

namespace zv {

/// What the mouse did.
enum MouseAction : int {
  UNDEFINED_MOUSE_ACTION = -1, ///< No action.
  CLICKED = 0,                 ///< A button went down.
  PRESSED = 1,                 ///< A button is held down at this pass.
  MOVED = 2,                   ///< The pointer moved.
};

/// The mouse buttons the engine tells apart.
enum MouseButton : int {
  UNDEFINED_MOUSE_BUTTON = -1, ///< No button, as when the pointer moved.
  LEFT = 0,                    ///< The left button.
  RIGHT = 1,                   ///< The right button.
  MIDDLE = 2,                  ///< The middle button.
};

/// The pointer moved, a button went down, or a button is held down at this pass.
class EventMouse : public Event {
public:
  /// An undefined action of no button at the origin.
  EventMouse() : Event(MOUSE_EVENT) {}
  /// The action of button with the pointer at where.
  EventMouse(MouseAction action, MouseButton button, Vector where)
      : Event(MOUSE_EVENT), mouseAction(action), mouseButton(button), mousePosition(where) {}

  /// Whether the pointer moved, a button went down or a button is held.
  MouseAction getMouseAction() const { return mouseAction; }
  /// Sets what the mouse did.
  void setMouseAction(MouseAction action) { mouseAction = action; }
  /// The button, or UNDEFINED_MOUSE_BUTTON when the pointer moved.
  MouseButton getMouseButton() const { return mouseButton; }
  /// Sets the button.
  void setMouseButton(MouseButton button) { mouseButton = button; }
  /// In cells, relative to the window, fractional.
  Vector getMousePosition() const { return mousePosition; }
  /// Sets the pointer's position, in cells relative to the window.
  void setMousePosition(Vector where) { mousePosition = where; }

private:
  MouseAction mouseAction = UNDEFINED_MOUSE_ACTION;
  MouseButton mouseButton = UNDEFINED_MOUSE_BUTTON;
  Vector mousePosition;
};

} // namespace zv

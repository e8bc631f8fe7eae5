#pragma once
/// \file
/// The pointer moved, a button went down, or a button is held down at this pass.

#include <zv/Event.h>
#include <zv/ValueTypes.h>

namespace zv {

/// What the mouse did: each pass brings the moves and clicks since the last pass, then
/// a PRESSED for every button held.
enum MouseAction : int {
  UNDEFINED_MOUSE_ACTION = -1, ///< No action: only a default-made event has it.
  CLICKED = 0,                 ///< A button went down, where the pointer was then.
  PRESSED = 1, ///< A button is held down at this pass, or went down and up within it.
  MOVED = 2,   ///< The pointer moved, to the position given; no button.
};

/// The mouse buttons the engine tells apart; the others send no event.
enum MouseButton : int {
  UNDEFINED_MOUSE_BUTTON = -1, ///< No button, as when the pointer moved.
  LEFT = 0,                    ///< The left button.
  RIGHT = 1,                   ///< The right button.
  MIDDLE = 2,                  ///< The middle button.
};

/// The pointer moved, a button went down, or a button is held down at this pass.
///
/// The input manager reads the mouse once at the beginning of every pass
/// (InputManager::getInput()) and offers every object, in this order:
/// - MOVED (with UNDEFINED_MOUSE_BUTTON) each time the pointer moved over the window since
///   the last pass, at the place it moved to, and CLICKED once when a button goes down, at
///   the place where it went down, in the order they happened. A button coming up sends
///   nothing.
/// - PRESSED once every pass for each button held down as the pass reads the mouse, at
///   the pointer's place then: LEFT first, then RIGHT, then MIDDLE. A button that went
///   down and came up again within one pass (a tap) is held for that pass, so every click
///   brings at least one PRESSED.
///
/// The position is in cells of the window, not of the world, and fractional: (0, 0) is
/// the window's top-left corner, x grows to the right and y downwards, and the cell of
/// column c and row r covers c <= x < c + 1 and r <= y < r + 1, its middle at
/// (c + 0.5, r + 0.5). It is the pointer's pixel divided by the cell's size in pixels
/// (InputManager::pixelsToCells()). The world position under the pointer is the position
/// plus the view's corner, and the cell there is its whole part:
/// \code
/// const zv::Vector world =
///     mouse.getMousePosition() + zv::WorldManager::getInstance().getView().corner;
/// const int column = static_cast<int>(std::floor(world.x));
/// \endcode
class EventMouse : public Event {
public:
  /// An UNDEFINED_MOUSE_ACTION of UNDEFINED_MOUSE_BUTTON at (0, 0).
  EventMouse() : Event(MOUSE_EVENT) {}
  /// The action of button with the pointer at where, in cells of the window.
  EventMouse(MouseAction action, MouseButton button, Vector where)
      : Event(MOUSE_EVENT), mouseAction(action), mouseButton(button), mousePosition(where) {}

  /// Whether the pointer moved (MOVED), a button went down (CLICKED) or a button is held
  /// at this pass (PRESSED).
  MouseAction getMouseAction() const { return mouseAction; }
  /// Sets what the mouse did.
  void setMouseAction(MouseAction action) { mouseAction = action; }
  /// The button, or UNDEFINED_MOUSE_BUTTON when the pointer moved.
  MouseButton getMouseButton() const { return mouseButton; }
  /// Sets the button.
  void setMouseButton(MouseButton button) { mouseButton = button; }
  /// Where the pointer was, in cells of the window, not of the world. (0, 0) is the
  /// window's top-left corner, and the cell of column c spans c <= x < c + 1.
  Vector getMousePosition() const { return mousePosition; }
  /// Sets the pointer's position, in cells relative to the window.
  void setMousePosition(Vector where) { mousePosition = where; }

private:
  MouseAction mouseAction = UNDEFINED_MOUSE_ACTION;
  MouseButton mouseButton = UNDEFINED_MOUSE_BUTTON;
  Vector mousePosition;
};

} // namespace zv

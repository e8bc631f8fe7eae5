/*
 * Feeds prepared window events and a pointer position to the engine. Events leave in the order
 * they were queued, while the pointer is kept apart and changes at once. Positions given in cells
 * stay cells until they are read, so they can be set before the display knows its cell size.
 */
#include <zv/testing/ScriptedInput.h>

#include <zv/DisplayManager.h>

#include <cmath>

namespace zv {

void ScriptedInput::beginPass() {
  ++passes;
  if (onPass)
    onPass(passes);
}

bool ScriptedInput::pollEvent(WindowEvent &event) {
  if (pending.empty())
    return false;
  const Queued queued = pending.front();
  pending.pop_front();
  event = queued.event;
  // The column and row are passed by value, so writing the pixels over them is harmless.
  if (queued.inCells)
    pixelOfCell(event.x, event.y, event.x, event.y);
  return true;
}

void ScriptedInput::getPointerPosition(int &x, int &y) {
  x = pointerX;
  y = pointerY;
  if (pointerInCells)
    pixelOfCell(pointerX, pointerY, x, y);
}

void ScriptedInput::pixelOfCell(int column, int row, int &x, int &y) {
  const Vector cell = DisplayManager::getInstance().getCellSize();
  // The half aims at the cell's middle, away from rounding at its edges: 700 pixels over 46
  // columns puts column 45 at 45.5 * 15.22, pixel 692.
  x = static_cast<int>(std::floor((static_cast<float>(column) + 0.5f) * cell.x));
  y = static_cast<int>(std::floor((static_cast<float>(row) + 0.5f) * cell.y));
}

void ScriptedInput::queueKeyPress(Key key) {
  WindowEvent event;
  event.kind = WindowEvent::KEY_PRESS;
  event.key = key;
  queue(event);
}

void ScriptedInput::queueKeyRelease(Key key) {
  WindowEvent event;
  event.kind = WindowEvent::KEY_RELEASE;
  event.key = key;
  queue(event);
}

void ScriptedInput::queuePointerMove(int x, int y) {
  WindowEvent event;
  event.kind = WindowEvent::POINTER_MOVED;
  event.x = x;
  event.y = y;
  queue(event);
  // The pointer jumps now, not when the event is polled, so after several queued moves it is
  // already at the last.
  setPointer(x, y);
}

// Leaves the pointer where it was; a held button is heard there, not at x, y.
void ScriptedInput::queueButtonPress(MouseButton button, int x, int y) {
  WindowEvent event;
  event.kind = WindowEvent::BUTTON_PRESSED;
  event.button = button;
  event.x = x;
  event.y = y;
  queue(event);
}

void ScriptedInput::queueClose() {
  WindowEvent event;
  event.kind = WindowEvent::CLOSED;
  queue(event);
}

void ScriptedInput::setPointer(int x, int y) {
  pointerX = x;
  pointerY = y;
  pointerInCells = false;
}

void ScriptedInput::queuePointerMoveToCell(int column, int row) {
  WindowEvent event;
  event.kind = WindowEvent::POINTER_MOVED;
  event.x = column;
  event.y = row;
  pending.push_back({event, true});
  setPointerAtCell(column, row);
}

void ScriptedInput::queueButtonPressAtCell(MouseButton button, int column, int row) {
  WindowEvent event;
  event.kind = WindowEvent::BUTTON_PRESSED;
  event.button = button;
  event.x = column;
  event.y = row;
  pending.push_back({event, true});
}

void ScriptedInput::setPointerAtCell(int column, int row) {
  pointerX = column;
  pointerY = row;
  pointerInCells = true;
}

} // namespace zv

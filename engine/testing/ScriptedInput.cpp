#include <zv/testing/ScriptedInput.h>

namespace zv {

void ScriptedInput::beginPass() {
  ++passes;
  if (onPass)
    onPass(passes);
}

bool ScriptedInput::pollEvent(WindowEvent &event) {
  if (pending.empty())
    return false;
  event = pending.front();
  pending.pop_front();
  return true;
}

void ScriptedInput::getPointerPosition(int &x, int &y) {
  x = pointerX;
  y = pointerY;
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
  setPointer(x, y);
}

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
}

} // namespace zv

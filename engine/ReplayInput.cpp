#include <zv/ReplayInput.h>

#include <zv/DisplayManager.h>
#include <zv/GameManager.h>
#include <zv/Surface.h>
#include <zv/WorldManager.h>

#include <utility>

namespace zv {

ReplayInput::ReplayInput(Recording played) : recording(std::move(played)) {}

void ReplayInput::beginPass() {
  ++passes;
  const DisplayManager &display = DisplayManager::getInstance();
  if (!window && display.getSurface())
    window = display.getSurface()->makeInput();
  if (window)
    window->beginPass();
  const WorldManager &world = WorldManager::getInstance();
  if (nextPass < recording.passes.size() && recording.passes[nextPass].number == passes) {
    for (const RecordedEvent &event : recording.passes[nextPass].events) {
      if (event.kind == RecordedEvent::CLOSE) {
        closePending = true;
        break;
      }
      if (event.kind == RecordedEvent::KEYBOARD) {
        world.onEvent(EventKeyboard(event.key, event.keyAction));
      } else {
        world.onEvent(EventMouse(event.mouseAction, event.mouseButton, Vector(event.x, event.y)));
      }
    }
    ++nextPass;
  }
  // The game was played this long: a game that ended by a signal, with no input of its
  // own to end it, ends here.
  if (isFinished())
    GameManager::getInstance().setGameOver(true);
  // A replay stopped before its end ends as a closed window does, on the title screen
  // too, so that the pass it stopped after is the last one drawn.
  if (passes == getLastPass() && getLastPass() < recording.passCount)
    closePending = true;
}

bool ReplayInput::pollEvent(WindowEvent &event) {
  if (closePending) {
    closePending = false;
    event = WindowEvent();
    event.kind = WindowEvent::CLOSED;
    return true;
  }
  WindowEvent own;
  while (window && window->pollEvent(own))
    if (own.kind == WindowEvent::CLOSED) {
      windowClosed = true;
      event = own;
      return true;
    }
  return false;
}

} // namespace zv

#include "ReplayInput.h"

#include <zv/DisplayManager.h>
#include <zv/InputManager.h>
#include <zv/Surface.h>
#include <zv/Version.h>

#include <cstddef>
#include <utility>

namespace zv {

namespace {

bool isMouse(const RecordedEvent &event, MouseAction action, MouseButton button) {
  return event.kind == RecordedEvent::MOUSE && event.mouseAction == action &&
         event.mouseButton == button;
}

// A button clicked in this pass and not held gets the hold that the input manager gives a
// tap: among the held buttons at the pass's end, in their order, where the pointer was
// last. The engine records both, so only a recording written by hand lacks it.
void holdTaps(std::vector<RecordedEvent> &events) {
  // A close request ends the pass's input before any button is asked.
  if (!events.empty() && events.back().kind == RecordedEvent::CLOSE)
    return;
  for (MouseButton button : {LEFT, RIGHT, MIDDLE}) {
    bool clicked = false;
    bool held = false;
    for (const RecordedEvent &event : events) {
      clicked = clicked || isMouse(event, CLICKED, button);
      held = held || isMouse(event, PRESSED, button);
    }
    if (!clicked || held)
      continue;
    size_t at = events.size();
    while (at > 0 && events[at - 1].kind == RecordedEvent::MOUSE &&
           events[at - 1].mouseAction == PRESSED && events[at - 1].mouseButton > button)
      --at;
    RecordedEvent hold;
    for (size_t i = at; i-- > 0;)
      if (events[i].kind == RecordedEvent::MOUSE) {
        hold = events[i];
        break;
      }
    hold.mouseAction = PRESSED;
    hold.mouseButton = button;
    events.insert(events.begin() + static_cast<std::ptrdiff_t>(at), hold);
  }
}

} // namespace

ReplayInput::ReplayInput(Recording played) : recording(std::move(played)) {
  // A recording made in code, with no engine named, is this engine's.
  if (recording.header.engine.empty())
    recording.header.engine = engineVersion();
  // A recording keeps the input rules of the engine that made it.
  if (!isVersionBefore(recording.header.engine, TAP_HELD_SINCE))
    for (RecordedPass &pass : recording.passes)
      holdTaps(pass.events);
}

void ReplayInput::beginPass() {
  ++passes;
  nextEvent = 0;
  const DisplayManager &display = DisplayManager::getInstance();
  if (!window && display.getSurface())
    window = display.getSurface()->makeInput();
  if (window)
    window->beginPass();
  // A pass with no input has no line of its own: the recording's next is a later pass.
  replaying = nextPass < recording.passes.size() && recording.passes[nextPass].number == passes
                  ? &recording.passes[nextPass++]
                  : nullptr;
  // A replay stopped before its end ends as a closed window does, on the title screen
  // too, so that the pass it stopped after is the last one drawn.
  if (passes == getLastPass() && getLastPass() < recording.passCount)
    closePending = true;
}

bool ReplayInput::pollReplayed(RecordedEvent &event) {
  if (!replaying || nextEvent >= replaying->events.size())
    return false;
  event = replaying->events[nextEvent++];
  return true;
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

/*
 * Turns what an input source reports into keyboard and mouse events, one pass per call of
 * getInput. The display manager must be started first, since startUp takes its surface's own
 * source when none is given. A pass delivers replayed events, then the window's pending ones, then
 * one for each key and button held down. Every event goes to the world and then to the recorder,
 * if one is set; a close request ends the pass's input at once.
 */
#include <zv/InputManager.h>

#include "Recorder.h"
#include "Recording.h"
#include <zv/DisplayManager.h>
#include <zv/EventMouse.h>
#include <zv/GameManager.h>
#include <zv/InputSource.h>
#include <zv/LogManager.h>
#include <zv/Surface.h>
#include <zv/Version.h>
#include <zv/WorldManager.h>

namespace zv {

InputManager::InputManager() {
  setType("InputManager");
}

InputManager::~InputManager() = default;

InputManager &InputManager::getInstance() {
  static InputManager instance;
  return instance;
}

int InputManager::startUp() {
  return startUp(nullptr);
}

int InputManager::startUp(std::unique_ptr<InputSource> source) {
  DisplayManager &display = DisplayManager::getInstance();
  if (!display.isStarted()) {
    LogManager::getInstance().writeLog(
        "ERROR  InputManager::startUp() display manager not started");
    return -1;
  }
  input = source ? std::move(source) : display.getSurface()->makeInput();
  // Held keys are found by getInput's own scan, so the window's repeats would only add extra
  // presses; shutDown turns them on again.
  display.getSurface()->setKeyRepeatEnabled(false);
  closeRequested = false;
  return Manager::startUp();
}

void InputManager::shutDown() {
  DisplayManager &display = DisplayManager::getInstance();
  if (display.hasWindow())
    display.getSurface()->setKeyRepeatEnabled(true);
  Manager::shutDown();
}

// Fractions are kept: with cells 10 pixels wide and 20 high, pixel (25, 30) becomes (2.5, 1.5).
Vector InputManager::pixelsToCells(int x, int y) {
  const Vector cell = DisplayManager::getInstance().getCellSize();
  return Vector(static_cast<float>(x) / cell.x, static_cast<float>(y) / cell.y);
}

std::string InputManager::getInputVersion() const {
  // With no source, or one that names no version, the input counts as made by this engine.
  const std::string made = input ? input->getEngineVersion() : std::string();
  return made.empty() ? engineVersion() : made;
}

template <typename E> void InputManager::deliver(const E &event) {
  WorldManager::getInstance().onEvent(event);
  if (recorder)
    recorder->record(RecordedEvent::of(event));
}

// A close request ends the pass's input: the rest of the queue waits for a later pass.
void InputManager::requestClose() {
  closeRequested = true;
  if (recorder)
    recorder->record(RecordedEvent::close());
  GameManager::getInstance().setGameOver(true);
}

void InputManager::getInput() {
  if (!input || !isStarted())
    return;
  // The recorder's pass number must go up before the first event, or this pass's events would be
  // recorded under the one before.
  if (recorder)
    recorder->beginPass();
  input->beginPass();
  if (input->isLastPass())
    GameManager::getInstance().endAfterPass();

  // Input played back is delivered again as it was delivered the first time.
  RecordedEvent replayed;
  while (input->pollReplayed(replayed)) {
    switch (replayed.kind) {
    case RecordedEvent::CLOSE:
      requestClose();
      return;
    case RecordedEvent::KEYBOARD:
      deliver(EventKeyboard(replayed.key, replayed.keyAction));
      break;
    case RecordedEvent::MOUSE:
      deliver(
          EventMouse(replayed.mouseAction, replayed.mouseButton, Vector(replayed.x, replayed.y)));
      break;
    }
  }

  // The buttons that went down in this pass: held now or not, each counts as held.
  bool clicked[MIDDLE + 1] = {};
  WindowEvent raw;
  while (input->pollEvent(raw)) {
    switch (raw.kind) {
    case WindowEvent::CLOSED:
      requestClose();
      return;
    case WindowEvent::KEY_PRESS:
    case WindowEvent::KEY_RELEASE: {
      EventKeyboard keyboard(raw.key,
                             raw.kind == WindowEvent::KEY_PRESS ? KEY_PRESSED : KEY_RELEASED);
      deliver(keyboard);
      break;
    }
    case WindowEvent::POINTER_MOVED: {
      EventMouse mouse(MOVED, UNDEFINED_MOUSE_BUTTON, pixelsToCells(raw.x, raw.y));
      deliver(mouse);
      break;
    }
    case WindowEvent::BUTTON_PRESSED: {
      EventMouse mouse(CLICKED, raw.button, pixelsToCells(raw.x, raw.y));
      deliver(mouse);
      // The check keeps a button outside LEFT to MIDDLE from writing past the array.
      if (raw.button >= LEFT && raw.button <= MIDDLE)
        clicked[raw.button] = true;
      break;
    }
    case WindowEvent::OTHER:
      break;
    }
  }

  // This scan follows the queue, so a key that went down in this pass and is still held gives
  // KEY_PRESSED first and KEY_DOWN after it.
  for (int value = 0; value <= MAX_KEY; ++value) {
    const Key key = static_cast<Key>(value);
    if (value != NOT_A_KEY && input->isKeyPressed(key)) {
      EventKeyboard keyboard(key, KEY_DOWN);
      deliver(keyboard);
    }
  }

  const MouseButton buttons[] = {LEFT, RIGHT, MIDDLE};
  for (MouseButton button : buttons) {
    // A tap, down and up again since the last pass, is held for this one.
    if (clicked[button] || input->isButtonPressed(button)) {
      int x = 0, y = 0;
      // The position is the pointer's present one, which may differ from where the click was made.
      input->getPointerPosition(x, y);
      EventMouse mouse(PRESSED, button, pixelsToCells(x, y));
      deliver(mouse);
    }
  }
}

} // namespace zv

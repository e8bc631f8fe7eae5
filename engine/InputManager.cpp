#include <zv/InputManager.h>

#include <zv/DisplayManager.h>
#include <zv/EventMouse.h>
#include <zv/GameManager.h>
#include <zv/InputSource.h>
#include <zv/LogManager.h>
#include <zv/Recorder.h>
#include <zv/Surface.h>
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

Vector InputManager::pixelsToCells(int x, int y) {
  const DisplayManager &display = DisplayManager::getInstance();
  const float cellWidth = static_cast<float>(display.getHorizontalPixels()) /
                          static_cast<float>(display.getHorizontal());
  const float cellHeight =
      static_cast<float>(display.getVerticalPixels()) / static_cast<float>(display.getVertical());
  return Vector(static_cast<float>(x) / cellWidth, static_cast<float>(y) / cellHeight);
}

template <typename E> void InputManager::deliver(const E &event) {
  WorldManager::getInstance().onEvent(event);
  if (recorder)
    recorder->record(RecordedEvent::of(event));
}

void InputManager::getInput() {
  if (!input || !isStarted())
    return;
  if (recorder)
    recorder->beginPass();
  input->beginPass();

  WindowEvent raw;
  while (input->pollEvent(raw)) {
    switch (raw.kind) {
    case WindowEvent::CLOSED:
      // The rest of the queue waits; nothing is polled in this pass.
      closeRequested = true;
      if (recorder)
        recorder->record(RecordedEvent::close());
      GameManager::getInstance().setGameOver(true);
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
      break;
    }
    case WindowEvent::OTHER:
      break;
    }
  }

  for (int value = 0; value <= MAX_KEY; ++value) {
    const Key key = static_cast<Key>(value);
    // The value 8 belongs to no key.
    if (value != 8 && input->isKeyPressed(key)) {
      EventKeyboard keyboard(key, KEY_DOWN);
      deliver(keyboard);
    }
  }

  const MouseButton buttons[] = {LEFT, RIGHT, MIDDLE};
  for (MouseButton button : buttons) {
    if (input->isButtonPressed(button)) {
      int x = 0, y = 0;
      input->getPointerPosition(x, y);
      EventMouse mouse(PRESSED, button, pixelsToCells(x, y));
      deliver(mouse);
    }
  }
}

} // namespace zv

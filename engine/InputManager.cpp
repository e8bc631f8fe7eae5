#include "InputManager.h"

#include "DisplayManager.h"
#include "EventMouse.h"
#include "GameManager.h"
#include "InputSource.h"
#include "LogManager.h"
#include "Surface.h"
#include "WorldManager.h"

#include <array>

namespace zv {

namespace {

// The windowing library's key code for each engine key 0 to MAX_KEY; -1 for none.
constexpr std::array<int, MAX_KEY + 1> makeKeyCodes() {
  std::array<int, MAX_KEY + 1> codes{};
  for (int &code : codes)
    code = -1;
  codes[SPACE] = 57;
  codes[RETURN] = 58;
  codes[ESCAPE] = 36;
  codes[TAB] = 60;
  codes[LEFT_ARROW] = 71;
  codes[RIGHT_ARROW] = 72;
  codes[UP_ARROW] = 73;
  codes[DOWN_ARROW] = 74;
  codes[MINUS] = 56;
  codes[EQUAL] = 55;
  codes[TILDE] = 54;
  codes[PERIOD] = 50;
  codes[COMMA] = 49;
  codes[SLASH] = 52;
  codes[LEFT_CONTROL] = 37;
  codes[RIGHT_CONTROL] = 41;
  codes[LEFT_SHIFT] = 38;
  codes[RIGHT_SHIFT] = 42;
  for (int i = 0; i < 12; ++i)
    codes[F1 + i] = 85 + i;
  for (int i = 0; i < 26; ++i)
    codes[A + i] = i;
  for (int i = 0; i < 9; ++i)
    codes[NUM1 + i] = 27 + i;
  codes[NUM0] = 26;
  return codes;
}

constexpr std::array<int, MAX_KEY + 1> KEY_CODES = makeKeyCodes();

MouseButton translateButton(int buttonCode) {
  switch (buttonCode) {
  case 0:
    return LEFT;
  case 1:
    return RIGHT;
  case 2:
    return MIDDLE;
  default:
    return UNDEFINED_MOUSE_BUTTON;
  }
}

} // namespace

InputManager::InputManager() {
  setType("InputManager");
}

InputManager::~InputManager() = default;

InputManager &InputManager::getInstance() {
  static InputManager instance;
  return instance;
}

void InputManager::useInput(std::unique_ptr<InputSource> replacement) {
  input = std::move(replacement);
}

int InputManager::startUp() {
  DisplayManager &display = DisplayManager::getInstance();
  if (!display.isStarted()) {
    LogManager::getInstance().writeLog(
        "ERROR  InputManager::startUp() display manager not started");
    return -1;
  }
  if (!input)
    input = display.getSurface()->makeInput();
  display.getSurface()->setKeyRepeatEnabled(false);
  return Manager::startUp();
}

void InputManager::shutDown() {
  DisplayManager &display = DisplayManager::getInstance();
  if (display.hasWindow())
    display.getSurface()->setKeyRepeatEnabled(true);
  Manager::shutDown();
}

Key InputManager::translateKey(int keyCode) {
  for (int key = 0; key <= MAX_KEY; ++key)
    if (KEY_CODES[static_cast<size_t>(key)] == keyCode && keyCode >= 0)
      return static_cast<Key>(key);
  return UNDEFINED_KEY;
}

Vector InputManager::pixelsToCells(int x, int y) {
  const DisplayManager &display = DisplayManager::getInstance();
  const float cellWidth = static_cast<float>(display.getHorizontalPixels()) /
                          static_cast<float>(display.getHorizontal());
  const float cellHeight =
      static_cast<float>(display.getVerticalPixels()) / static_cast<float>(display.getVertical());
  return Vector(static_cast<float>(x) / cellWidth, static_cast<float>(y) / cellHeight);
}

void InputManager::getInput() {
  if (!input || !isStarted())
    return;
  WorldManager &world = WorldManager::getInstance();
  input->beginPass();

  WindowEvent raw;
  while (input->pollEvent(raw)) {
    switch (raw.kind) {
    case WindowEvent::CLOSED:
      // The rest of the queue waits; nothing is polled in this pass.
      GameManager::getInstance().setGameOver(true);
      return;
    case WindowEvent::KEY_PRESSED:
    case WindowEvent::KEY_RELEASED: {
      EventKeyboard keyboard(translateKey(raw.code),
                             raw.kind == WindowEvent::KEY_PRESSED ? KEY_PRESSED : KEY_RELEASED);
      world.onEvent(keyboard);
      break;
    }
    case WindowEvent::POINTER_MOVED: {
      EventMouse mouse(MOVED, UNDEFINED_MOUSE_BUTTON, pixelsToCells(raw.x, raw.y));
      world.onEvent(mouse);
      break;
    }
    case WindowEvent::BUTTON_PRESSED: {
      EventMouse mouse(CLICKED, translateButton(raw.code), pixelsToCells(raw.x, raw.y));
      world.onEvent(mouse);
      break;
    }
    case WindowEvent::OTHER:
      break;
    }
  }

  for (int key = 0; key <= MAX_KEY; ++key) {
    const int code = KEY_CODES[static_cast<size_t>(key)];
    if (code >= 0 && input->isKeyPressed(code)) {
      EventKeyboard keyboard(static_cast<Key>(key), KEY_DOWN);
      world.onEvent(keyboard);
    }
  }

  const MouseButton buttons[] = {LEFT, RIGHT, MIDDLE};
  for (MouseButton button : buttons) {
    if (input->isButtonPressed(button)) {
      int x = 0, y = 0;
      input->getPointerPosition(x, y);
      EventMouse mouse(PRESSED, button, pixelsToCells(x, y));
      world.onEvent(mouse);
    }
  }
}

} // namespace zv

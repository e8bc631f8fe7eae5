#pragma once
// Turns the player's keyboard and mouse into events offered to every object.

#include <zv/EventKeyboard.h>
#include <zv/Manager.h>
#include <zv/ValueTypes.h>

#include <memory>

namespace zv {

class InputSource;

class InputManager : public Manager {
public:
  static InputManager &getInstance();
  ~InputManager() override;

  // Needs the started display; turns key repeat off on its window.
  int startUp() override;
  void shutDown() override;

  // Reads from this source from the next start-up on; the window's own otherwise.
  void useInput(std::unique_ptr<InputSource> replacement);
  InputSource *getInputSource() const { return input.get(); }

  // Pending window events first, oldest first; then held keys by value; then buttons.
  void getInput();
  // True once a request to close the window was read (it also set game over).
  bool isCloseRequested() const { return closeRequested; }

  // A pixel of the window as a position in cells, not rounded.
  static Vector pixelsToCells(int x, int y);

private:
  InputManager();

  std::unique_ptr<InputSource> input;
  bool closeRequested = false;
};

} // namespace zv

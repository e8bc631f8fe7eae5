#pragma once
// Input for tests: window events queued by the test, keys and buttons it holds down,
// and a script that runs at the start of every pass to act like a player.

#include "InputSource.h"

#include <deque>
#include <functional>
#include <set>

namespace zv {

class ScriptedInput : public InputSource {
public:
  void beginPass() override;
  bool pollEvent(WindowEvent &event) override;
  bool isKeyPressed(int keyCode) override { return heldKeys.count(keyCode) > 0; }
  bool isButtonPressed(int buttonCode) override { return heldButtons.count(buttonCode) > 0; }
  void getPointerPosition(int &x, int &y) override;

  // Runs at the start of every pass with the number of passes begun so far (1, 2, ...).
  void setScript(std::function<void(int pass)> script) { onPass = std::move(script); }
  int getPasses() const { return passes; }

  void queue(WindowEvent event) { pending.push_back(event); }
  void queueKeyPress(int keyCode);
  void queueKeyRelease(int keyCode);
  void queuePointerMove(int x, int y);
  void queueButtonPress(int buttonCode, int x, int y);
  void queueClose();
  void holdKey(int keyCode) { heldKeys.insert(keyCode); }
  void releaseKey(int keyCode) { heldKeys.erase(keyCode); }
  void holdButton(int buttonCode) { heldButtons.insert(buttonCode); }
  void releaseButton(int buttonCode) { heldButtons.erase(buttonCode); }
  void setPointer(int x, int y);
  size_t getPendingCount() const { return pending.size(); }

private:
  std::function<void(int)> onPass;
  int passes = 0;
  std::deque<WindowEvent> pending;
  std::set<int> heldKeys;
  std::set<int> heldButtons;
  int pointerX = 0;
  int pointerY = 0;
};

} // namespace zv

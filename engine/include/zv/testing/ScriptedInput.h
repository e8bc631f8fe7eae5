#pragma once
// Input for tests: window events queued by the test, keys and buttons it holds down,
// and a script that runs at the start of every pass to act like a player.

#include <zv/InputSource.h>

#include <deque>
#include <functional>
#include <set>

namespace zv {

class ScriptedInput : public InputSource {
public:
  void beginPass() override;
  bool pollEvent(WindowEvent &event) override;
  bool isKeyPressed(Key key) override { return heldKeys.count(key) > 0; }
  bool isButtonPressed(MouseButton button) override { return heldButtons.count(button) > 0; }
  void getPointerPosition(int &x, int &y) override;

  // Runs at the start of every pass with the number of passes begun so far (1, 2, ...).
  void setScript(std::function<void(int pass)> script) { onPass = std::move(script); }
  int getPasses() const { return passes; }

  void queue(WindowEvent event) { pending.push_back(event); }
  void queueKeyPress(Key key);
  void queueKeyRelease(Key key);
  void queuePointerMove(int x, int y);
  void queueButtonPress(MouseButton button, int x, int y);
  void queueClose();
  void holdKey(Key key) { heldKeys.insert(key); }
  void releaseKey(Key key) { heldKeys.erase(key); }
  void holdButton(MouseButton button) { heldButtons.insert(button); }
  void releaseButton(MouseButton button) { heldButtons.erase(button); }
  void setPointer(int x, int y);
  size_t getPendingCount() const { return pending.size(); }

private:
  std::function<void(int)> onPass;
  int passes = 0;
  std::deque<WindowEvent> pending;
  std::set<Key> heldKeys;
  std::set<MouseButton> heldButtons;
  int pointerX = 0;
  int pointerY = 0;
};

} // namespace zv

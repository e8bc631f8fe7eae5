#pragma once
/// @file
/// Input for tests: window events queued by the test, keys and buttons it holds down,
/// and a script that runs at the start of every pass to act like a player.

#include <zv/InputSource.h>

#include <deque>
#include <functional>
#include <set>

namespace zv {

/// A player played by the test.
class ScriptedInput : public InputSource {
public:
  /// Counts the pass and runs the script.
  void beginPass() override;
  /// The oldest event queued; false when none is left.
  bool pollEvent(WindowEvent &event) override;
  /// Whether the key is held.
  bool isKeyPressed(Key key) override { return heldKeys.count(key) > 0; }
  /// Whether the button is held.
  bool isButtonPressed(MouseButton button) override { return heldButtons.count(button) > 0; }
  /// Where the pointer was last put.
  void getPointerPosition(int &x, int &y) override;

  /// Runs at the start of every pass with the number of passes begun so far (1, 2, ...).
  void setScript(std::function<void(int pass)> script) { onPass = std::move(script); }
  /// The passes begun so far.
  int getPasses() const { return passes; }

  /// Queues a window event.
  void queue(WindowEvent event) { pending.push_back(event); }
  /// Queues a key's press.
  void queueKeyPress(Key key);
  /// Queues a key's release.
  void queueKeyRelease(Key key);
  /// Queues a move of the pointer to this window pixel, and puts the pointer there.
  void queuePointerMove(int x, int y);
  /// Queues a button's press at this window pixel.
  void queueButtonPress(MouseButton button, int x, int y);
  /// Queues a request to close the window.
  void queueClose();
  /// Holds a key down until released.
  void holdKey(Key key) { heldKeys.insert(key); }
  /// Lets go of a key.
  void releaseKey(Key key) { heldKeys.erase(key); }
  /// Holds a button down until released.
  void holdButton(MouseButton button) { heldButtons.insert(button); }
  /// Lets go of a button.
  void releaseButton(MouseButton button) { heldButtons.erase(button); }
  /// Puts the pointer at this window pixel, without an event.
  void setPointer(int x, int y);
  /// The events queued and not yet read.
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

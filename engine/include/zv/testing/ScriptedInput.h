#pragma once
/// \file
/// Input for tests: window events queued by the test, keys and buttons it holds down,
/// and a script that runs at the start of every pass to act like a player. The pointer
/// is placed by pixel, or by cell as the game's events see it.

#include <zv/InputSource.h>

#include <deque>
#include <functional>
#include <set>

namespace zv {

/// The player as a test plays it: window events the test queues, keys and buttons it
/// holds, a pointer it places, and a script run at the start of every pass.
///
/// The pointer's places are pixels of the window, as the window gives them, or cells of
/// the window, as the game's mouse events give them. A cell is turned into the pixel at
/// its middle when the engine reads it, by the cell size of the display then
/// (DisplayManager::getCellSize()), so a test in cells holds at every window and cell
/// size: a click queued at cell (3, 2) is heard at a position whose whole part is (3, 2).
class ScriptedInput : public InputSource {
public:
  /// Counts the pass and runs the script with its number.
  void beginPass() override;
  /// The oldest queued window event, a place given in cells turned into its pixel now;
  /// false when none is left.
  bool pollEvent(WindowEvent &event) override;
  /// Whether the test holds the key down (holdKey()).
  bool isKeyPressed(Key key) override { return heldKeys.count(key) > 0; }
  /// Whether the test holds the mouse button down (holdButton()).
  bool isButtonPressed(MouseButton button) override { return heldButtons.count(button) > 0; }
  /// Where the test placed the pointer, in pixels of the window: a cell's middle by the
  /// display's cell size now when it was placed by cell; (0, 0) until placed.
  void getPointerPosition(int &x, int &y) override;

  /// Runs at the start of every pass with the number of passes begun so far (1, 2, ...).
  void setScript(std::function<void(int pass)> script) { onPass = std::move(script); }
  /// The number of passes begun so far.
  int getPasses() const { return passes; }

  /// Queues a window event, to be read in the next pass after those queued before.
  void queue(WindowEvent event) { pending.push_back({event, false}); }
  /// Queues a key going down.
  void queueKeyPress(Key key);
  /// Queues a key going up.
  void queueKeyRelease(Key key);
  /// Queues the pointer moving to this pixel of the window, and places it there.
  void queuePointerMove(int x, int y);
  /// Queues a mouse button going down at this pixel of the window.
  void queueButtonPress(MouseButton button, int x, int y);
  /// Queues the window's close request, as its close button makes it.
  void queueClose();
  /// Holds the key down from now on, until released.
  void holdKey(Key key) { heldKeys.insert(key); }
  /// Lets the key go.
  void releaseKey(Key key) { heldKeys.erase(key); }
  /// Holds the mouse button down from now on, until released.
  void holdButton(MouseButton button) { heldButtons.insert(button); }
  /// Lets the mouse button go.
  void releaseButton(MouseButton button) { heldButtons.erase(button); }
  /// Places the pointer at this pixel of the window, without an event.
  void setPointer(int x, int y);
  /// Queues the pointer moving to the middle of this cell of the window, and places it
  /// there.
  void queuePointerMoveToCell(int column, int row);
  /// Queues a mouse button going down at the middle of this cell of the window; the
  /// pointer stays where it was (TestEngine::clickCell() moves it there first).
  void queueButtonPressAtCell(MouseButton button, int column, int row);
  /// Places the pointer at the middle of this cell of the window, without an event: where
  /// a held button is pressed.
  void setPointerAtCell(int column, int row);
  /// The pixel at the middle of this cell of the window, by the display's cell size now.
  static void pixelOfCell(int column, int row, int &x, int &y);
  /// The window events queued and not yet read.
  size_t getPendingCount() const { return pending.size(); }

private:
  // A queued event, its place in cells when it was given so, turned into pixels as it
  // is read.
  struct Queued {
    WindowEvent event;
    bool inCells = false;
  };

  std::function<void(int)> onPass;
  int passes = 0;
  std::deque<Queued> pending;
  std::set<Key> heldKeys;
  std::set<MouseButton> heldButtons;
  int pointerX = 0;
  int pointerY = 0;
  bool pointerInCells = false;
};

} // namespace zv

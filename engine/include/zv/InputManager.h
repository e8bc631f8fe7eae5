#pragma once
/// @file
/// Turns the player's keyboard and mouse into events offered to every object.

#include <zv/EventKeyboard.h>
#include <zv/Manager.h>
#include <zv/ValueTypes.h>

#include <memory>
#include <string>

namespace zv {

class InputSource;
class Recorder;

/// The first engine version whose input counts a tap, a button down and up again within
/// one pass, as held for that pass.
const char TAP_HELD_SINCE[] = "0.2.0";

/// Reads the player's input once a pass and offers it to the world as events.
class InputManager : public Manager {
public:
  /// The one input manager.
  static InputManager &getInstance();
  /// Releases the input source.
  ~InputManager() override;

  /// Starts on the window's own input.
  int startUp() override;
  /// Needs the started display; reads from this source (the window's own when none) and
  /// turns key repeat off on the window. The source stays, to be read, until the next
  /// start-up.
  int startUp(std::unique_ptr<InputSource> source);
  /// Turns key repeat back on.
  void shutDown() override;

  /// The source read from; none before the first start-up.
  InputSource *getInputSource() const { return input.get(); }

  /// Reads this pass's input and offers it to every object as events (see EventKeyboard
  /// and EventMouse). The source's events played back come first, each as it was
  /// delivered when recorded; then pending window events, oldest first; then held keys by
  /// value; then buttons, each held when it is down now or went down in this pass. A request to
  /// close, read or played back, ends the pass's input and sets game over. When the source
  /// says the pass is its last, the run ends after the pass (GameManager::endAfterPass()).
  void getInput();
  /// The version of the engine whose input rules the input follows: this engine's own
  /// (engineVersion()), or, in a replay, the version that made the recording. A game
  /// that changed its own rules since asks it to replay an old recording as it was played.
  std::string getInputVersion() const;
  /// True once a request to close the window was read since the start-up (it also set
  /// game over).
  bool isCloseRequested() const { return closeRequested; }

  /// Every event delivered from now on also goes to this recorder (not owned); none stops
  /// recording. GameManager::startUp(Settings) sets it when the settings name a file.
  void setRecorder(Recorder *to) { recorder = to; }

  /// A pixel of the window as a position in cells, not rounded.
  static Vector pixelsToCells(int x, int y);

private:
  InputManager();

  // Offers the event to the world, and to the recorder.
  template <typename E> void deliver(const E &event);
  // Notes the window's close request, records it and sets game over.
  void requestClose();

  std::unique_ptr<InputSource> input;
  Recorder *recorder = nullptr;
  bool closeRequested = false;
};

} // namespace zv

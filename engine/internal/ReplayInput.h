#pragma once
/// @file
/// Input that plays a recording back: each pass delivers the events recorded for it.

#include "Recording.h"
#include <zv/InputSource.h>

#include <memory>

namespace zv {

/// Plays a recording back as the input of a game: in every pass it hands the input
/// manager the events recorded for that pass (pollReplayed()), in their order, and the
/// input manager delivers them again as it delivered them when the game was played; a
/// recorded close request ends the pass's input as the window's own does. The recording's
/// last pass is the input's last (isLastPass()), after which the input manager ends the
/// run. Of the window's own input only its close request counts, so a replay in a window
/// can be closed; the keys and the pointer are the recording's alone.
///
/// The input follows the rules of the engine that made the recording (its header's
/// `engine`, this engine when it names none): a button clicked and not held in a pass is
/// held for that pass from TAP_HELD_SINCE on, and only clicked before.
///
/// A replay runs the game with the recording's seed, pass length and desktop:
/// @code
/// zv::Settings settings;
/// settings.seed = recording.header.seed;
/// settings.passMilliseconds = recording.header.passMilliseconds;
/// settings.input = std::make_unique<zv::ReplayInput>(recording);
/// @endcode
class ReplayInput : public InputSource {
public:
  /// Plays this recording from its first pass.
  explicit ReplayInput(Recording recording);

  void beginPass() override;
  bool pollReplayed(RecordedEvent &event) override;
  bool isLastPass() const override { return isFinished(); }
  bool pollEvent(WindowEvent &event) override;
  bool isKeyPressed(Key) override { return false; }
  bool isButtonPressed(MouseButton) override { return false; }
  void getPointerPosition(int &x, int &y) override { x = y = 0; }
  /// The version of the engine that made the recording.
  std::string getEngineVersion() const override { return recording.header.engine; }

  /// What the recording starts with.
  const RecordingHeader &getHeader() const { return recording.header; }
  /// Ends the replay after this pass, when the recording goes on longer: the pass ends
  /// with the window's close request, as when its user closes it.
  void setLastPass(long long pass) { stopAt = pass; }
  /// The pass the replay ends after: the recording's last, or the one setLastPass() gave
  /// when that comes first.
  long long getLastPass() const {
    return stopAt > 0 && stopAt < recording.passCount ? stopAt : recording.passCount;
  }
  /// The passes begun so far.
  long long getPasses() const { return passes; }
  /// Whether every pass to be replayed has been played.
  bool isFinished() const { return passes >= getLastPass(); }
  /// Whether the window's own close request came (the window was closed by its user).
  bool isWindowClosed() const { return windowClosed; }

private:
  Recording recording;
  size_t nextPass = 0;
  // The recorded pass being played, none in a pass without input, and its next event.
  const RecordedPass *replaying = nullptr;
  size_t nextEvent = 0;
  long long passes = 0;
  bool closePending = false;
  long long stopAt = 0;
  bool windowClosed = false;
  // The window's own input, read for its close request only; made at the first pass.
  std::unique_ptr<InputSource> window;
};

} // namespace zv

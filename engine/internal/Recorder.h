#pragma once
/// @file
/// Writes a game's input to a recording file as the input manager delivers it.

#include "Recording.h"

#include <cstdio>
#include <string>

namespace zv {

/// Writes a recording as the game goes: the header at once, each pass's events as they
/// are delivered (on disk by the next pass, so a game that dies leaves its input behind),
/// and the end line when it finishes. GameManager::startUp(Settings) makes one when the
/// settings name a recording file, and the input manager feeds it.
///
/// The recording is written to partName() of its file and takes the file's own name
/// only when it is whole, so the file never holds a game cut short. A recording that
/// cannot be written (no such folder, a directory, a full disk) is said once in the log
/// and on standard error, and the game goes on unrecorded; what was written before a
/// failed write is kept under partName(). The file of the name, which would hold an older
/// game, goes as the recording begins, so that a game killed leaves its part alone.
class Recorder {
public:
  /// How a recording ended.
  enum Outcome {
    NONE,      ///< No recording was finished yet.
    WHOLE,     ///< Written whole under its own name.
    CUT,       ///< A write failed; what was written is kept under partName().
    UNWRITTEN, ///< The file could not be made: nothing was recorded.
  };

  Recorder() = default;
  /// Finishes the recording.
  ~Recorder();
  /// One file, one recorder.
  Recorder(const Recorder &) = delete;
  /// One file, one recorder.
  Recorder &operator=(const Recorder &) = delete;

  /// Writes the header to a new file of this name; false (and a log line) when it cannot.
  bool open(const std::string &fileName, const RecordingHeader &header);
  /// A pass begins: its events, if any, go under its number.
  void beginPass();
  /// An event the input manager delivered in this pass.
  void record(const RecordedEvent &event);
  /// Writes the end line with the number of passes and closes the file; nothing more is
  /// recorded until the next open().
  void finish();

  /// The passes begun since open().
  long long getPasses() const { return passes; }

  /// How the recording last finished in this program ended, or failed to open.
  static Outcome getLastOutcome();
  /// The name a recording is written under until it is whole: the file's name and
  /// ".part".
  static std::string partName(const std::string &fileName);

private:
  void write(const std::string &line);
  void flush();
  void cut(const char *reason);

  std::FILE *file = nullptr;
  std::string name;
  long long passes = 0;
  bool passWritten = false;
};

} // namespace zv

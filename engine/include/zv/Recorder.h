#pragma once
/// @file
/// Writes a game's input to a recording file as the input manager delivers it.

#include <zv/Recording.h>

#include <cstdio>
#include <string>

namespace zv {

/// Writes a recording as the game goes: the header at once, each pass's events as they
/// are delivered (on disk by the next pass, so a game that dies leaves its input behind),
/// and the end line when it finishes. GameManager::startUp(Settings) makes one when the
/// settings name a recording file, and the input manager feeds it.
class Recorder {
public:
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

private:
  void write(const std::string &line);

  std::FILE *file = nullptr;
  std::string name;
  long long passes = 0;
  bool passWritten = false;
};

} // namespace zv

#pragma once
/// @file
/// A game's input as the input manager delivered it, pass by pass, and the text file that
/// holds it: a header (format, engine, seed, desktop, pass length), then for every pass
/// that had input a `pass N` line and one line an event, and an `end N` line last.

#include <zv/EventKeyboard.h>
#include <zv/EventMouse.h>
#include <zv/Version.h>

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace zv {

/// The format this engine writes and the only one it reads.
const int RECORDING_FORMAT = 1;
/// The longest recording read, in passes: about five weeks at 33 ms a pass.
const long long RECORDING_MAX_PASSES = 100000000;
/// The most lines a recording may have, comments and blank lines included: some hours of
/// input in every pass, read in well under a second and about 100 MB.
const long long RECORDING_MAX_LINES = 2000000;
/// The longest line read, in characters, without its line end.
const int RECORDING_MAX_LINE_LENGTH = 200;
/// The largest desktop a recording may name, in pixels across and down.
const int RECORDING_MAX_WIDTH_PIXELS = 7680;
/// The largest desktop a recording may name, in pixels down.
const int RECORDING_MAX_HEIGHT_PIXELS = 4320;
/// The longest pass a recording may name, in milliseconds.
const int RECORDING_MAX_PASS_MILLISECONDS = 100000;

/// One event as the input manager delivered it to the world.
struct RecordedEvent {
  /// Which event it was.
  enum Kind {
    KEYBOARD, ///< A key pressed, released or held: key and keyAction.
    MOUSE,    ///< The pointer moved or a button went down or is held: mouse*, x, y.
    CLOSE,    ///< The window was asked to close; the rest of the pass's input waits.
  };
  Kind kind = KEYBOARD;                             ///< Which event.
  Key key = UNDEFINED_KEY;                          ///< The key, for KEYBOARD.
  KeyboardAction keyAction = KEY_PRESSED;           ///< What the key did.
  MouseAction mouseAction = UNDEFINED_MOUSE_ACTION; ///< What the mouse did.
  MouseButton mouseButton = UNDEFINED_MOUSE_BUTTON; ///< Its button; none for MOVED.
  float x = 0;                                      ///< The pointer, in cells across.
  float y = 0;                                      ///< The pointer, in cells down.

  /// The event as a keyboard event.
  static RecordedEvent of(const EventKeyboard &event);
  /// The event as a mouse event.
  static RecordedEvent of(const EventMouse &event);
  /// The window's close request.
  static RecordedEvent close() {
    RecordedEvent event;
    event.kind = CLOSE;
    return event;
  }
  /// The line that holds it in a recording, without its newline.
  std::string toLine() const;
  /// Whether both are the same event, positions compared bit for bit.
  bool operator==(const RecordedEvent &other) const;
};

/// What a recording starts with.
struct RecordingHeader {
  int format = RECORDING_FORMAT; ///< The file's format.
  std::string engine;            ///< The version of the engine that wrote it.
  std::uint64_t seed = 0;        ///< The seed of the game's random generator.
  int columns = 0;               ///< The desktop's cells across.
  int rows = 0;                  ///< The desktop's cells down.
  int widthPixels = 0;           ///< The desktop's pixels across, which the cells come from.
  int heightPixels = 0;          ///< The desktop's pixels down.
  int passMilliseconds = 0;      ///< The length of one pass.

  /// The header's lines, each with its newline.
  std::string toText() const;
};

/// The input of one pass that had any.
struct RecordedPass {
  long long number = 0;              ///< The pass, counted from 1 over the engine's life.
  std::vector<RecordedEvent> events; ///< Its events, in delivery order.
};

/// A recording, as read from its file.
struct Recording {
  RecordingHeader header;           ///< What it starts with.
  std::vector<RecordedPass> passes; ///< The passes that had input, in order.
  long long passCount = 0;          ///< How many passes the game played.
  /// Empty for a whole recording. For one cut short (no `end` line: the game was killed,
  /// or the disk filled), the line that says so ("game.zvrec:9: cut short, no 'end' line:
  /// played to pass 3"): passes and passCount then hold what it has up to its last
  /// whole pass.
  std::string cutShort;
};

/// Reads a recording from text. On failure, error is one line naming the source and the
/// line ("game.zvrec:7: unknown key 'NUM11'") and the recording is left incomplete. A
/// recording cut short after its header is read up to its last whole pass, and its
/// cutShort says so.
/// @return whether the recording was read
bool readRecording(std::istream &in, const std::string &name, Recording &recording,
                   std::string &error);
/// Reads a recording from a file, as readRecording() reads text. A file that cannot be
/// opened, a directory and anything but a regular file (a FIFO, a device) are refused
/// before anything is read.
bool readRecordingFile(const std::string &fileName, Recording &recording, std::string &error);

} // namespace zv

/*
 * Turns recorded input into lines of text and back. Writing takes toText for the header and toLine
 * for each event. Reading starts in readRecordingFile or readRecording, which checks the header
 * and then gathers events under their 'pass' lines until 'end', with LineReader supplying the
 * words and the line number for errors. Both directions share the name tables below, so a change
 * to a name or to the order of the header lines affects recordings already written. A text that
 * stops early after its header is still accepted, up to its last whole pass.
 */
#include "Recording.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace zv {

namespace {

// Every key the engine tells apart, by the name a recording gives it.
struct KeyName {
  Key key;
  const char *name;
};
// toLine writes these names and findKey matches them exactly, so a renamed entry makes older
// recordings that use it unreadable.
const KeyName KEY_NAMES[] = {
    {SPACE, "SPACE"},
    {RETURN, "RETURN"},
    {ESCAPE, "ESCAPE"},
    {TAB, "TAB"},
    {LEFT_ARROW, "LEFT_ARROW"},
    {RIGHT_ARROW, "RIGHT_ARROW"},
    {UP_ARROW, "UP_ARROW"},
    {DOWN_ARROW, "DOWN_ARROW"},
    {MINUS, "MINUS"},
    {EQUAL, "EQUAL"},
    {TILDE, "TILDE"},
    {PERIOD, "PERIOD"},
    {COMMA, "COMMA"},
    {SLASH, "SLASH"},
    {LEFT_CONTROL, "LEFT_CONTROL"},
    {RIGHT_CONTROL, "RIGHT_CONTROL"},
    {LEFT_SHIFT, "LEFT_SHIFT"},
    {RIGHT_SHIFT, "RIGHT_SHIFT"},
    {F1, "F1"},
    {F2, "F2"},
    {F3, "F3"},
    {F4, "F4"},
    {F5, "F5"},
    {F6, "F6"},
    {F7, "F7"},
    {F8, "F8"},
    {F9, "F9"},
    {F10, "F10"},
    {F11, "F11"},
    {F12, "F12"},
    {A, "A"},
    {B, "B"},
    {C, "C"},
    {D, "D"},
    {E, "E"},
    {F, "F"},
    {G, "G"},
    {H, "H"},
    {I, "I"},
    {J, "J"},
    {K, "K"},
    {L, "L"},
    {M, "M"},
    {N, "N"},
    {O, "O"},
    {P, "P"},
    {Q, "Q"},
    {R, "R"},
    {S, "S"},
    {T, "T"},
    {U, "U"},
    {V, "V"},
    {W, "W"},
    {X, "X"},
    {Y, "Y"},
    {Z, "Z"},
    {NUM1, "NUM1"},
    {NUM2, "NUM2"},
    {NUM3, "NUM3"},
    {NUM4, "NUM4"},
    {NUM5, "NUM5"},
    {NUM6, "NUM6"},
    {NUM7, "NUM7"},
    {NUM8, "NUM8"},
    {NUM9, "NUM9"},
    {NUM0, "NUM0"},
    {UNDEFINED_KEY, "UNDEFINED"},
};

// This table and the two below are indexed by enum value: toLine looks a name up by its action or
// button, and readEvent casts the index found back to the enum. Their order must therefore stay
// that of the enumerators.
const char *const KEY_ACTIONS[] = {"press", "release", "down"};
const char *const MOUSE_ACTIONS[] = {"click", "hold", "move"};
const char *const BUTTONS[] = {"left", "right", "middle"};

const char *keyName(Key key) {
  for (const KeyName &entry : KEY_NAMES)
    if (entry.key == key)
      return entry.name;
  // A key missing from the table is written like UNDEFINED_KEY and reads back as that, not as the
  // key it was.
  return "UNDEFINED";
}

bool findKey(const std::string &name, Key &key) {
  for (const KeyName &entry : KEY_NAMES)
    if (name == entry.name) {
      key = entry.key;
      return true;
    }
  return false;
}

// The index of word in the table, or -1.
template <size_t N> int indexOf(const char *const (&table)[N], const std::string &word) {
  // The match is exact: in KEY_ACTIONS 'release' gives 1, while 'Release' gives -1.
  for (size_t i = 0; i < N; ++i)
    if (word == table[i])
      return static_cast<int>(i);
  return -1;
}

// The shortest text that reads back as the same float, in any locale.
std::string floatText(float value) {
  // The shortest form of a float, such as -1.1754944e-38, fits well within 32 characters, so the
  // conversion cannot run out of room.
  char text[32];
  const std::to_chars_result result = std::to_chars(text, text + sizeof text, value);
  // to_chars writes no terminating null; only its end pointer tells where the text stops.
  return std::string(text, result.ptr);
}

// Lets operator== compare floats exactly: 0.0 and -0.0 differ here, and a NaN equals one with the
// same bits.
std::uint32_t bitsOf(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// The whole word must be a number that fits T. For an int, '12' passes, while '12x', '1.5', '+12'
// and an empty word fail. After a failure value may still have changed: '12x' leaves 12 in it.
template <typename T> bool parseNumber(const std::string &word, T &value) {
  const char *end = word.data() + word.size();
  const std::from_chars_result result = std::from_chars(word.data(), end, value);
  return result.ec == std::errc() && result.ptr == end;
}

// What reading a line gave.
enum class Read {
  WORDS,  // a line of words
  END,    // the end of the text
  CUT,    // a last line without its line end: the file was cut short in it
  FAILED, // a line too long, or too many: the error says which
};

// A recording's lines, read one at a time, with the number of the last one read. No line
// is held longer than the longest a recording has, and no more lines are read than a
// recording may have.
class LineReader {
public:
  // Both arguments are kept by reference, so the stream and the name must outlive the reader.
  LineReader(std::istream &stream, const std::string &source) : in(stream), name(source) {}

  // The next line that is neither empty nor a comment, cut into words.
  Read next(std::vector<std::string> &words, std::string &error) {
    std::string line;
    for (;;) {
      // Empty lines and comments count towards the limit too. The number goes up once more so that
      // the error names the line beyond it.
      if (number >= RECORDING_MAX_LINES) {
        ++number;
        fail(error, "a recording has at most " + std::to_string(RECORDING_MAX_LINES) + " lines");
        return Read::FAILED;
      }
      const Read read = nextLine(line, error);
      if (read != Read::WORDS)
        return read;
      // A file with CR LF line ends is read in binary, which leaves the CR at the end of the line.
      if (!line.empty() && line.back() == '\r')
        line.pop_back();
      // A '#' starts a comment only as the line's very first character; after a blank it is a word
      // like any other.
      if (line.empty() || line[0] == '#')
        continue;
      words.clear();
      std::istringstream split(line);
      for (std::string word; split >> word;)
        words.push_back(word);
      // A line of blanks alone is passed over, so after Read::WORDS callers can use words[0]
      // without a check.
      if (!words.empty())
        return Read::WORDS;
    }
  }

  // Always returns false, so a parser can set the error and give up in one statement. The text has
  // the form 'name:7: what', with the number of the line last read.
  bool fail(std::string &error, const std::string &what) const {
    error = name + ":" + std::to_string(number) + ": " + what;
    return false;
  }

  // The last line, when it had no line end.
  const std::string &getCut() const { return cut; }

private:
  // One line, without its line end.
  Read nextLine(std::string &line, std::string &error) {
    ++number;
    line.clear();
    for (char c; in.get(c);) {
      if (c == '\n')
        return Read::WORDS;
      // Tested before the character is added, so a line of exactly the longest length still
      // passes; a CR counts as one of its characters.
      if (line.size() >= static_cast<size_t>(RECORDING_MAX_LINE_LENGTH)) {
        fail(error,
             "a line longer than " + std::to_string(RECORDING_MAX_LINE_LENGTH) + " characters");
        return Read::FAILED;
      }
      line += c;
    }
    // A text that stops right after a line end has simply ended. Anything left over is a cut line,
    // so getCut is never empty after Read::CUT, which cutShort relies on.
    if (line.empty())
      return Read::END;
    cut = line;
    return Read::CUT;
  }

  std::istream &in;
  const std::string &name;
  long long number = 0;
  std::string cut;
};

// The next header line; false with error set when there is none, or it was cut short.
bool nextHeaderLine(LineReader &lines, std::vector<std::string> &words, const char *expected,
                    std::string &error) {
  switch (lines.next(words, error)) {
  case Read::WORDS:
    return true;
  case Read::END:
    return lines.fail(error, expected);
  case Read::CUT:
    return lines.fail(error, "the recording is cut short in its header");
  case Read::FAILED:
    // The reader has already set the error, and a second message would hide it.
    break;
  }
  return false;
}

// One header line: its keyword and so many numbers.
template <typename T>
bool readHeaderLine(LineReader &lines, const char *keyword, T *values, size_t count,
                    std::string &error) {
  std::vector<std::string> words;
  if (!nextHeaderLine(lines, words,
                      (std::string("the recording ends before its '") + keyword + "' line").c_str(),
                      error))
    return false;
  if (words[0] != keyword)
    return lines.fail(error, std::string("'") + keyword + "' expected, not '" + words[0] + "'");
  // The keyword is a word too: 'cells 80 24' has three words for a count of 2.
  if (words.size() != count + 1)
    return lines.fail(error, std::string("'") + keyword + "' takes " + std::to_string(count) +
                                 (count == 1 ? " number" : " numbers"));
  for (size_t i = 0; i < count; ++i)
    if (!parseNumber(words[i + 1], values[i]))
      return lines.fail(error, "'" + words[i + 1] + "' is not a number");
  return true;
}

// The lines must come in the order in which toText writes them, though empty lines and comments
// may stand between them. On failure the header may be partly filled.
bool readHeader(LineReader &lines, RecordingHeader &header, std::string &error) {
  std::vector<std::string> words;
  const char NOT_A_RECORDING[] = "not a recording: it must begin with 'zvrec 1'";
  if (!nextHeaderLine(lines, words, NOT_A_RECORDING, error))
    return false;
  if (words[0] != "zvrec" || words.size() != 2)
    return lines.fail(error, NOT_A_RECORDING);
  // Checked before any other line is read, so a recording of another format is refused for that
  // reason and not for some line that differs.
  if (!parseNumber(words[1], header.format) || header.format != RECORDING_FORMAT)
    return lines.fail(error, "a recording of format " + words[1] + ", this engine reads format " +
                                 std::to_string(RECORDING_FORMAT) + " only");
  const char ENGINE_EXPECTED[] = "'engine' and the engine's version expected";
  if (!nextHeaderLine(lines, words, ENGINE_EXPECTED, error))
    return false;
  if (words[0] != "engine" || words.size() != 2)
    return lines.fail(error, ENGINE_EXPECTED);
  // Only the form of the version is checked; a recording made by another engine version is not
  // refused here.
  if (!isVersion(words[1]))
    return lines.fail(error, "'" + words[1] + "' is not a version: numbers and dots, as 0.2.0");
  header.engine = words[1];
  if (!readHeaderLine(lines, "seed", &header.seed, 1, error))
    return false;
  int cells[2];
  int pixels[2];
  if (!readHeaderLine(lines, "cells", cells, 2, error) ||
      !readHeaderLine(lines, "pixels", pixels, 2, error) ||
      !readHeaderLine(lines, "pass-milliseconds", &header.passMilliseconds, 1, error))
    return false;
  header.columns = cells[0];
  header.rows = cells[1];
  header.widthPixels = pixels[0];
  header.heightPixels = pixels[1];
  if (header.columns < 1 || header.rows < 1 || header.widthPixels < 1 || header.heightPixels < 1 ||
      header.passMilliseconds < 1)
    return lines.fail(error, "sizes and the pass length must be at least 1");
  if (header.widthPixels > RECORDING_MAX_WIDTH_PIXELS ||
      header.heightPixels > RECORDING_MAX_HEIGHT_PIXELS)
    return lines.fail(error, "a desktop of " + std::to_string(header.widthPixels) + " x " +
                                 std::to_string(header.heightPixels) +
                                 " pixels, larger than the largest, " +
                                 std::to_string(RECORDING_MAX_WIDTH_PIXELS) + " x " +
                                 std::to_string(RECORDING_MAX_HEIGHT_PIXELS));
  // Every cell needs at least one pixel each way: 80 columns on 79 pixels are refused.
  if (header.columns > header.widthPixels || header.rows > header.heightPixels)
    return lines.fail(error, "more cells than pixels");
  if (header.passMilliseconds > RECORDING_MAX_PASS_MILLISECONDS)
    return lines.fail(error, "a pass of " + std::to_string(header.passMilliseconds) +
                                 " milliseconds, longer than the longest, " +
                                 std::to_string(RECORDING_MAX_PASS_MILLISECONDS));
  return true;
}

// Reads the two coordinates that end a mouse line. The index of the first one is 2 in 'mouse move
// 2.5 1.5' and 3 in 'mouse click left 2.5 1.5', and nothing may follow the second.
bool readPosition(LineReader &lines, const std::vector<std::string> &words, size_t at,
                  RecordedEvent &event, std::string &error) {
  if (words.size() != at + 2)
    return lines.fail(error, "'" + words[0] + " " + words[1] + "' takes " +
                                 (at == 3 ? "a button and " : "") + "two numbers");
  // from_chars also accepts 'inf' and 'nan', which are no place on the screen, hence the test for
  // finite values.
  if (!parseNumber(words[at], event.x) || !parseNumber(words[at + 1], event.y) ||
      !std::isfinite(event.x) || !std::isfinite(event.y))
    return lines.fail(error, "'" + words[at] + " " + words[at + 1] + "' is not a position");
  return true;
}

// Sets only the fields that the event's kind uses, so the caller must pass a fresh event. A
// 'close' with further words, or 'mouse' alone, matches no branch and ends as an unknown event.
bool readEvent(LineReader &lines, const std::vector<std::string> &words, RecordedEvent &event,
               std::string &error) {
  if (words[0] == "close" && words.size() == 1) {
    event.kind = RecordedEvent::CLOSE;
    return true;
  }
  if (words[0] == "key") {
    event.kind = RecordedEvent::KEYBOARD;
    if (words.size() != 3)
      return lines.fail(error, "'key' takes an action and a key");
    const int action = indexOf(KEY_ACTIONS, words[1]);
    if (action < 0)
      return lines.fail(error, "unknown key action '" + words[1] + "'");
    event.keyAction = static_cast<KeyboardAction>(action);
    if (!findKey(words[2], event.key))
      return lines.fail(error, "unknown key '" + words[2] + "'");
    return true;
  }
  if (words[0] == "mouse" && words.size() >= 2) {
    event.kind = RecordedEvent::MOUSE;
    const int action = indexOf(MOUSE_ACTIONS, words[1]);
    if (action < 0)
      return lines.fail(error, "unknown mouse action '" + words[1] + "'");
    event.mouseAction = static_cast<MouseAction>(action);
    // A move names no button, so its position starts one word earlier and mouseButton keeps its
    // initial value.
    if (event.mouseAction == MOVED)
      return readPosition(lines, words, 2, event, error);
    if (words.size() < 3)
      return lines.fail(error, "'mouse " + words[1] + "' takes a button and two numbers");
    const int button = indexOf(BUTTONS, words[2]);
    if (button < 0)
      return lines.fail(error, "unknown mouse button '" + words[2] + "'");
    event.mouseButton = static_cast<MouseButton>(button);
    return readPosition(lines, words, 3, event, error);
  }
  return lines.fail(error, "unknown event '" + words[0] + "'");
}

} // namespace

// The mouse fields keep their initial values, which matters because operator== compares them as
// well.
RecordedEvent RecordedEvent::of(const EventKeyboard &event) {
  RecordedEvent recorded;
  recorded.kind = KEYBOARD;
  recorded.key = event.getKey();
  recorded.keyAction = event.getKeyboardAction();
  return recorded;
}

RecordedEvent RecordedEvent::of(const EventMouse &event) {
  RecordedEvent recorded;
  recorded.kind = MOUSE;
  recorded.mouseAction = event.getMouseAction();
  recorded.mouseButton = event.getMouseButton();
  recorded.x = event.getMousePosition().x;
  recorded.y = event.getMousePosition().y;
  return recorded;
}

std::string RecordedEvent::toLine() const {
  switch (kind) {
  case KEYBOARD:
    return std::string("key ") + KEY_ACTIONS[keyAction] + " " + keyName(key);
  case MOUSE: {
    std::string line = std::string("mouse ") + MOUSE_ACTIONS[mouseAction];
    // The input manager sends moves with UNDEFINED_MOUSE_BUTTON, for which BUTTONS has no name.
    if (mouseAction != MOVED)
      line += std::string(" ") + BUTTONS[mouseButton];
    return line + " " + floatText(x) + " " + floatText(y);
  }
  case CLOSE:
    break;
  }
  return "close";
}

// Every field counts, whatever the kind, so two key events with different leftover positions are
// not equal.
bool RecordedEvent::operator==(const RecordedEvent &other) const {
  return kind == other.kind && key == other.key && keyAction == other.keyAction &&
         mouseAction == other.mouseAction && mouseButton == other.mouseButton &&
         bitsOf(x) == bitsOf(other.x) && bitsOf(y) == bitsOf(other.y);
}

// The last line needs its line end as well: without it the reader would take the header for one
// cut short.
std::string RecordingHeader::toText() const {
  return "zvrec " + std::to_string(format) + "\nengine " + engine + "\nseed " +
         std::to_string(seed) + "\ncells " + std::to_string(columns) + " " + std::to_string(rows) +
         "\npixels " + std::to_string(widthPixels) + " " + std::to_string(heightPixels) +
         "\npass-milliseconds " + std::to_string(passMilliseconds) + "\n";
}

namespace {

// A recording cut short keeps what it has up to its last whole pass: all of it when it
// ends with a whole line or was cut in a 'pass' or 'end' line, and the passes before the
// last one when it was cut in one of that pass's events (the passes between the two had
// no input).
void cutShort(const LineReader &lines, Read read, Recording &recording) {
  // The first letter is enough to tell a cut event ('key', 'mouse', 'close') from a cut 'pass' or
  // 'end'. Say passes 3 and 7 were read: a cut at 'key pr' drops pass 7, whose input is
  // incomplete, and plays to pass 6, while a cut at 'pas' keeps pass 7 and plays to it.
  const char first = read == Read::CUT ? lines.getCut()[0] : ' ';
  const bool inEvent = first == 'k' || first == 'm' || first == 'c';
  if (inEvent && !recording.passes.empty()) {
    recording.passCount = recording.passes.back().number - 1;
    recording.passes.pop_back();
  } else {
    recording.passCount = recording.passes.empty() ? 0 : recording.passes.back().number;
  }
  // Used here only to build a message with the line number; this is a note in the recording, not a
  // failure.
  lines.fail(recording.cutShort,
             "cut short, no 'end' line: played to pass " + std::to_string(recording.passCount));
}

} // namespace

// Returns true for a recording cut short as well, with cutShort set to say so. After false the
// recording may hold the passes read so far and must not be used.
bool readRecording(std::istream &in, const std::string &name, Recording &recording,
                   std::string &error) {
  LineReader lines(in, name);
  if (!readHeader(lines, recording.header, error))
    return false;
  std::vector<std::string> words;
  for (;;) {
    const Read read = lines.next(words, error);
    if (read == Read::FAILED)
      return false;
    if (read != Read::WORDS) {
      cutShort(lines, read, recording);
      return true;
    }
    if (words[0] == "pass" || words[0] == "end") {
      long long number = 0;
      if (words.size() != 2 || !parseNumber(words[1], number))
        return lines.fail(error, "'" + words[0] + "' takes a pass number");
      // Pass numbers start at 1, so 0 lets any valid first pass through the comparisons below.
      const long long last = recording.passes.empty() ? 0 : recording.passes.back().number;
      if (number < 1 || number > RECORDING_MAX_PASSES)
        return lines.fail(error, "pass " + words[1] + " is out of range (1 to " +
                                     std::to_string(RECORDING_MAX_PASSES) + ")");
      if (words[0] == "end") {
        if (number < last)
          return lines.fail(error, "the end, pass " + words[1] + ", comes before pass " +
                                       std::to_string(last));
        // The end may lie beyond the last pass listed, since passes without input have no line:
        // 'end 9' after 'pass 7' means that 8 and 9 were empty.
        recording.passCount = number;
        // Only empty lines and comments may follow the end.
        const Read after = lines.next(words, error);
        if (after == Read::FAILED)
          return false;
        if (after != Read::END)
          return lines.fail(error, "'" + words[0] + "' after the end");
        return true;
      }
      // Numbers must rise strictly, so a repeated pass is refused, but gaps are normal.
      if (number <= last)
        return lines.fail(error,
                          "pass " + words[1] + " does not come after pass " + std::to_string(last));
      recording.passes.push_back({number, {}});
      continue;
    }
    if (recording.passes.empty())
      return lines.fail(error, "an event before the first 'pass' line");
    // A close request ends its pass's input: nothing after it would be delivered.
    const std::vector<RecordedEvent> &events = recording.passes.back().events;
    if (!events.empty() && events.back().kind == RecordedEvent::CLOSE)
      return lines.fail(error, "an event after 'close' in the same pass");
    RecordedEvent event;
    if (!readEvent(lines, words, event, error))
      return false;
    recording.passes.back().events.push_back(event);
  }
}

bool readRecordingFile(const std::string &fileName, Recording &recording, std::string &error) {
  // Opening a FIFO would wait for a writer, and a device may never end: only a regular
  // file is read.
  std::error_code status;
  // status follows symbolic links, so a link to a regular file is accepted. If it fails, both
  // tests below are skipped and opening the file decides.
  const std::filesystem::file_status file = std::filesystem::status(fileName, status);
  if (!status && std::filesystem::is_directory(file)) {
    error = fileName + ": a directory, not a recording";
    return false;
  }
  if (!status && !std::filesystem::is_regular_file(file)) {
    error = fileName + ": not a regular file (a FIFO, a device), not a recording";
    return false;
  }
  std::ifstream in(fileName, std::ios::binary);
  if (!in) {
    error = fileName + ": cannot be opened: " + std::strerror(errno);
    return false;
  }
  return readRecording(in, fileName, recording, error);
}

} // namespace zv

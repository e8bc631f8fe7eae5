#include "SfmlErrorLog.h"

#include <SFML/System/Err.hpp>

#include <set>
#include <streambuf>
#include <string>
#include <utility>

namespace zv {

namespace {

// What SFML says when the audio library finds no device to play on; every sound it is
// asked for afterwards stays silent.
const char NO_AUDIO_DEVICE[] = "Failed to open the audio device";
// Enough for every message SFML has; a flood of new ones beyond it is dropped.
const size_t MAX_DISTINCT_MESSAGES = 256;

// Collects what SFML writes up to each flush (its messages end with std::endl, some of
// them several lines long) and logs it as one line the first time it is seen.
class LogBuffer : public std::streambuf {
public:
  // A log written anew hears every message again.
  void writeTo(LogLine newLog) {
    log = std::move(newLog);
    seen.clear();
    full = false;
  }

protected:
  int_type overflow(int_type character) override {
    if (character != traits_type::eof())
      pending += traits_type::to_char_type(character);
    return traits_type::not_eof(character);
  }
  std::streamsize xsputn(const char *text, std::streamsize count) override {
    pending.append(text, static_cast<size_t>(count));
    return count;
  }
  int sync() override {
    const std::string message = oneLine(pending);
    pending.clear();
    report("SFML", message);
    return 0;
  }

public:
  // Logs the message of this library the first time it is seen.
  void report(const char *library, const std::string &message) {
    if (!log)
      return;
    if (seen.size() >= MAX_DISTINCT_MESSAGES) {
      if (!full)
        log("WARN  SFML: more messages than the log keeps; the rest are left out");
      full = true;
      return;
    }
    const std::string said = std::string(library) + ": " + message;
    if (message.empty() || !seen.insert(said).second)
      return;
    log("WARN  " + said);
    if (message == NO_AUDIO_DEVICE)
      log("WARN  No sound device could be opened: the game plays without sound");
  }

private:
  // The message's lines joined by " / ", each without its indentation.
  static std::string oneLine(const std::string &text) {
    std::string joined;
    size_t start = 0;
    while (start < text.size()) {
      size_t end = text.find('\n', start);
      if (end == std::string::npos)
        end = text.size();
      const size_t first = text.find_first_not_of(" \t\r", start);
      if (first < end) {
        const size_t last = text.find_last_not_of(" \t\r", end - 1);
        if (!joined.empty())
          joined += " / ";
        joined.append(text, first, last - first + 1);
      }
      start = end + 1;
    }
    return joined;
  }

  LogLine log;
  std::string pending;
  std::set<std::string> seen;
  bool full = false;
};

// Never destroyed, so a message SFML writes while the program exits still has a home.
LogBuffer &logBuffer() {
  static LogBuffer *const buffer = new LogBuffer();
  return *buffer;
}

} // namespace

void reportLibraryMessage(const char *library, const std::string &message) {
  logBuffer().report(library, message);
}

void logSfmlErrors(LogLine log) {
  logBuffer().writeTo(std::move(log));
  sf::err().rdbuf(&logBuffer());
  routeAudioLibraryMessages();
}

} // namespace zv

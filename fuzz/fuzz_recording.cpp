// Feeds arbitrary bytes to the recording reader, the way a replay meets a damaged,
// cut-short or hand-edited recording. Whatever it reads, it either reads a recording
// (whole, or cut short to its last whole pass), which must then write back as the same
// events, or refuses with one line that names the source and a line.

#include "Recording.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char *>(data), size));
  zv::Recording recording;
  std::string error;
  if (!zv::readRecording(in, "fuzz.zvrec", recording, error)) {
    if (error.rfind("fuzz.zvrec:", 0) != 0 || error.find('\n') != std::string::npos)
      std::abort();
    return 0;
  }
  // What was read writes back as a recording that reads as the same.
  std::string text = recording.header.toText();
  for (const zv::RecordedPass &pass : recording.passes) {
    text += "pass " + std::to_string(pass.number) + "\n";
    for (const zv::RecordedEvent &event : pass.events)
      text += event.toLine() + "\n";
  }
  // A recording cut short writes back as one cut short: it may have played no pass.
  if (recording.cutShort.empty())
    text += "end " + std::to_string(recording.passCount) + "\n";
  std::istringstream again(text);
  zv::Recording reread;
  if (!zv::readRecording(again, "again", reread, error) ||
      reread.passes.size() != recording.passes.size())
    std::abort();
  for (std::size_t i = 0; i < reread.passes.size(); ++i)
    if (!(reread.passes[i].events == recording.passes[i].events))
      std::abort();
  return 0;
}

#include "Recorder.h"

#include <zv/LogManager.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace zv {

namespace {

Recorder::Outcome lastOutcome = Recorder::NONE;

// Why a file of this name cannot take a recording, or none when it may.
const char *unfitTarget(const std::string &fileName) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(fileName, error);
  if (error || !std::filesystem::exists(status) || std::filesystem::is_regular_file(status))
    return nullptr;
  return std::filesystem::is_directory(status) ? "a directory" : "not a regular file";
}

} // namespace

Recorder::~Recorder() {
  finish();
}

Recorder::Outcome Recorder::getLastOutcome() {
  return lastOutcome;
}

std::string Recorder::partName(const std::string &fileName) {
  return fileName + ".part";
}

bool Recorder::open(const std::string &fileName, const RecordingHeader &header) {
  finish();
  name = fileName;
  passes = 0;
  passWritten = false;
  const char *unfit = unfitTarget(fileName);
  if (!unfit) {
    file = std::fopen(partName(fileName).c_str(), "wb");
    if (!file)
      unfit = std::strerror(errno);
  }
  if (unfit) {
    lastOutcome = UNWRITTEN;
    LogManager::getInstance().writeLog("WARN  Recorder::open(): cannot write the recording %s: %s",
                                       fileName.c_str(), unfit);
    std::fprintf(stderr, "The game is not recorded: cannot write the recording %s: %s\n",
                 fileName.c_str(), unfit);
    return false;
  }
  // The game before under this name goes: a game killed before its end leaves its part
  // alone, never taken for the game before.
  std::error_code error;
  std::filesystem::remove(fileName, error);
  write(header.toText());
  flush();
  return file != nullptr;
}

void Recorder::beginPass() {
  if (!file)
    return;
  if (passWritten)
    flush();
  ++passes;
  passWritten = false;
}

void Recorder::record(const RecordedEvent &event) {
  if (!file)
    return;
  if (!passWritten) {
    write("pass " + std::to_string(passes) + "\n");
    passWritten = true;
  }
  write(event.toLine() + "\n");
}

void Recorder::finish() {
  if (!file)
    return;
  write("end " + std::to_string(passes) + "\n");
  if (!file)
    return;
  const bool closed = std::fclose(file) == 0;
  file = nullptr;
  if (!closed) {
    cut(std::strerror(errno));
    return;
  }
  std::error_code error;
  std::filesystem::rename(partName(name), name, error);
  if (error) {
    cut(error.message().c_str());
    return;
  }
  lastOutcome = WHOLE;
}

// A write that fails (a full disk) ends the recording; the game goes on.
void Recorder::write(const std::string &line) {
  if (file && std::fwrite(line.data(), 1, line.size(), file) != line.size())
    cut(std::strerror(errno));
}

void Recorder::flush() {
  if (file && std::fflush(file) != 0)
    cut(std::strerror(errno));
}

// What was written stays under the part name; the file of the recording's own name would
// hold the game before this one, and goes.
void Recorder::cut(const char *reason) {
  const std::string why = reason;
  if (file)
    std::fclose(file);
  file = nullptr;
  lastOutcome = CUT;
  std::error_code error;
  std::filesystem::remove(name, error);
  const std::string part = partName(name);
  LogManager::getInstance().writeLog(
      "WARN  Recorder: the recording %s could not be written: %s; what was recorded is in %s",
      name.c_str(), why.c_str(), part.c_str());
  std::fprintf(stderr,
               "The game is no longer recorded: the recording %s could not be written: %s; "
               "what was recorded is in %s\n",
               name.c_str(), why.c_str(), part.c_str());
}

} // namespace zv

#include <zv/Recorder.h>

#include <zv/LogManager.h>

#include <cerrno>
#include <cstring>

namespace zv {

Recorder::~Recorder() {
  finish();
}

bool Recorder::open(const std::string &fileName, const RecordingHeader &header) {
  finish();
  name = fileName;
  passes = 0;
  passWritten = false;
  file = std::fopen(fileName.c_str(), "wb");
  if (!file) {
    LogManager::getInstance().writeLog("WARN  Recorder::open(): cannot write the recording %s: %s",
                                       fileName.c_str(), std::strerror(errno));
    return false;
  }
  write(header.toText());
  if (file)
    std::fflush(file);
  return file != nullptr;
}

void Recorder::beginPass() {
  if (!file)
    return;
  if (passWritten)
    std::fflush(file);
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
  if (file && std::fclose(file) != 0)
    LogManager::getInstance().writeLog("WARN  Recorder::finish(): the recording %s is incomplete",
                                       name.c_str());
  file = nullptr;
}

// A write that fails (a full disk) ends the recording with a line in the log; the game
// goes on.
void Recorder::write(const std::string &line) {
  if (std::fwrite(line.data(), 1, line.size(), file) == line.size())
    return;
  LogManager::getInstance().writeLog("WARN  Recorder: the recording %s could not be written: %s",
                                     name.c_str(), std::strerror(errno));
  std::fclose(file);
  file = nullptr;
}

} // namespace zv

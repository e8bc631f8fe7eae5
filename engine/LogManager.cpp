#include <zv/LogManager.h>

#include "Files.h"
#include "defaults/Defaults.h"
#include <zv/Platform.h>

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace zv {

namespace {
// The time stamp of the line being written; the log is used from one thread only.
char timeStamp[30];

bool makeTimeStamp() {
  int hours = 0, minutes = 0, seconds = 0;
  if (!Platform::get().getLocalTimeOfDay(hours, minutes, seconds))
    return false;
  std::snprintf(timeStamp, sizeof timeStamp, "%02d:%02d:%02d", hours, minutes, seconds);
  return true;
}

// A pipe in the log's place would hold the start for ever and a device would swallow every
// line, so only a regular file (or none yet) is opened: a directory fails to open anyway.
bool isOtherThanAFile(const std::string &name) {
  std::error_code error;
  return std::filesystem::is_other(std::filesystem::status(name, error));
}
} // namespace

LogManager::LogManager() {
  setType("LogManager");
}

LogManager::~LogManager() {
  if (file)
    std::fclose(file);
}

LogManager &LogManager::getInstance() {
  static LogManager instance;
  return instance;
}

int LogManager::startUp() {
  return startUp(LOGFILE_NAME);
}

int LogManager::startUp(const std::string &fileName) {
  if (file)
    std::fclose(file);
  file = nullptr;
  name = fileName;
  const bool other = isOtherThanAFile(fileName);
  if (!other)
    file = std::fopen(fileName.c_str(), "w");
  if (!file) {
    // With no log there is nowhere else to say why the game ends at once.
    const char *reason = other ? "not a regular file" : std::strerror(errno);
    std::fprintf(stderr, "Could not open the log file %s for writing in %s: %s\n", fileName.c_str(),
                 workingDirectory().c_str(), reason);
    return -1;
  }
  sendLibraryMessagesToLog();
  return Manager::startUp();
}

void LogManager::shutDown() {
  if (file) {
    const bool closed = std::fclose(file) == 0;
    file = nullptr;
    if (!closed)
      giveUpWriting(errno);
  }
  Manager::shutDown();
}

void LogManager::giveUpWriting(int reason) {
  if (file) {
    std::fclose(file);
    file = nullptr;
  }
  // The game goes on; only the terminal can still hear that its log has stopped.
  std::fprintf(stderr, "The log file %s in %s is no longer being written: %s\n", name.c_str(),
               workingDirectory().c_str(), std::strerror(reason));
}

void LogManager::flushNow() {
  if (file && std::fflush(file) != 0)
    giveUpWriting(errno);
}

int LogManager::writeLog(const char *format, ...) {
  if (!file)
    return 0;
  int written = 0;
  if (makeTimeStamp())
    written += std::fprintf(file, "%s: ", timeStamp);
  else
    written += std::fprintf(file, "**time error**");
  va_list args;
  va_start(args, format);
  written += std::vfprintf(file, format, args);
  va_end(args);
  written += std::fprintf(file, "\n");
  if ((flush && std::fflush(file) != 0) || std::ferror(file)) {
    giveUpWriting(errno);
    return 0;
  }
  return written;
}

} // namespace zv

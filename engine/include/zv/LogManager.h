#pragma once
/// @file
/// The time-stamped log file that every part of the game writes to.

#include <zv/Manager.h>

#include <cstdio>
#include <string>

namespace zv {

/// The log file's name unless the settings give another.
const char LOGFILE_NAME[] = "zorvan.log";

/// The log: one "hh:mm:ss: message" line per call.
class LogManager : public Manager {
public:
  /// The one log.
  static LogManager &getInstance();
  /// Closes the file if it is still open.
  ~LogManager() override;

  /// Opens LOGFILE_NAME anew in the working directory; -1 when it cannot be opened.
  int startUp() override;
  /// Opens this file anew in the working directory; -1 when it cannot be opened.
  int startUp(const std::string &fileName);
  /// Closes the file; later lines go nowhere.
  void shutDown() override;

  /// Whether every line is on disk when writeLog() returns.
  void setFlush(bool doFlush) { flush = doFlush; }

  /// Writes one line in printf style and returns the characters written for it.
  /// Every message of the engine and the game comes through here, and their wording is
  /// fixed on purpose, misspellings and odd spacing included ("Could not get sounds with
  /// label", "Warn  Failed to load sprite '%s"): players' tools and stored logs read these
  /// texts, so nobody corrects them.
  int writeLog(const char *format, ...) __attribute__((format(printf, 2, 3)));

private:
  LogManager();

  bool flush = false;
  std::FILE *file = nullptr;
};

} // namespace zv

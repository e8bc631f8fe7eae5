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

  /// Opens LOGFILE_NAME anew in the working directory; -1 when it cannot be opened or
  /// is there as something other than a regular file (a pipe, a device).
  int startUp() override;
  /// Opens this file anew in the working directory; -1 when it cannot be opened.
  int startUp(const std::string &fileName);
  /// Closes the file; later lines go nowhere.
  void shutDown() override;

  /// Whether every line is on disk when writeLog() returns.
  void setFlush(bool doFlush) { flush = doFlush; }
  /// Puts the lines written so far on disk, before a call that might end the process.
  void flushNow();

  /// Writes one line in printf style and returns the characters written for it.
  /// Every message of the engine and the game comes through here, and their wording is
  /// fixed, misspellings and odd spacing included ("Could not get sounds with label",
  /// "Warn  Failed to load sprite '%s"), and the tests compare them character for
  /// character.
  /// A line that cannot be written (a full disk) closes the log: standard error says so
  /// once, and the game goes on without it.
  int writeLog(const char *format, ...) __attribute__((format(printf, 2, 3)));

private:
  LogManager();
  void giveUpWriting(int reason);

  bool flush = false;
  std::FILE *file = nullptr;
  std::string name; // of the file opened last, for the line that says it stopped
};

} // namespace zv

#pragma once
// The time-stamped log file that every part of the game writes to.

#include "Manager.h"

#include <cstdio>

namespace zv {

const char LOGFILE_NAME[] = "zorvan.log";

class LogManager : public Manager {
public:
  static LogManager &getInstance();
  ~LogManager() override;

  // Opens the log anew in the working directory; -1 when it cannot be opened.
  int startUp() override;
  void shutDown() override;

  void setFlush(bool doFlush) { flush = doFlush; }

  // Writes one line in printf style and returns the characters written for it.
  int writeLog(const char *format, ...) __attribute__((format(printf, 2, 3)));

private:
  LogManager();

  bool flush = false;
  std::FILE *file = nullptr;
};

} // namespace zv

/*
 * Holds an exclusive flock on a file beside the given one from construction to destruction,
 * waiting while another holder has it.
 */
#include "ScoresLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

ScoresLock::ScoresLock(const std::string &file) {
  const std::string name = file + ".lock";
  const int descriptor = open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor >= 0 && flock(descriptor, LOCK_EX) == 0) {
    held = descriptor;
    return;
  }
  // Put together before close, which could change errno.
  failure = "its lock file " + name + ": " + std::strerror(errno);
  if (descriptor >= 0)
    close(descriptor);
}

ScoresLock::~ScoresLock() {
  if (held >= 0)
    close(static_cast<int>(held));
}

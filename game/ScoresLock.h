#pragma once
// The lock that games ending at once in one run directory take in turn, so that each adds
// its line to the scores file as it stands and none is lost.

#include <cstdint>
#include <string>

// Holds the lock file beside the scores file while it lives; waits for another game that
// holds it. Each system's lock is in posix/ or win32/.
class ScoresLock {
public:
  explicit ScoresLock(const std::string &file);
  ~ScoresLock();
  ScoresLock(const ScoresLock &) = delete;
  ScoresLock &operator=(const ScoresLock &) = delete;

  // Empty when held, else why not.
  const std::string &getFailure() const { return failure; }

private:
  std::string failure;
  // The system's handle of the open lock file, -1 when none is open.
  std::intptr_t held = -1;
};

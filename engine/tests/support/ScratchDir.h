#pragma once
// Each test runs in a fresh directory of its own, so that tests running side by side
// never share a "zorvan.log" or any other file.

#include <string>
#include <vector>

class ScratchDir {
public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir &) = delete;
  ScratchDir &operator=(const ScratchDir &) = delete;

  const std::string &path() const { return dir; }
  // Writes a file (relative to the scratch directory) with exactly these bytes.
  void writeFile(const std::string &name, const std::string &contents) const;

private:
  std::string dir;
  std::string previous;
};

// The lines of the log in the working directory, with their time stamps cut off.
std::vector<std::string> readLogMessages();
// The whole log file as it stands on disk.
std::string readLogFile();
// Path of a file of the engine tests' own data (engine/tests/data).
std::string dataPath(const std::string &relative);

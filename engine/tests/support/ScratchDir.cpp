/*
 * Moves the process into a new temporary directory for the life of a ScratchDir, then back. The
 * log readers open "zorvan.log" by relative name, so they read the log of whichever directory is
 * current.
 */
#include "ScratchDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

ScratchDir::ScratchDir() {
  previous = std::filesystem::current_path().string();
  std::string pattern = (std::filesystem::temp_directory_path() / "zv-test-XXXXXX").string();
  // mkdtemp writes the name it chose over the X's, so it needs a writable, null-terminated copy.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()))
    dir = buffer.data();
  std::filesystem::current_path(dir);
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  // Leaves the directory before removing it; the error codes keep the destructor from throwing.
  std::filesystem::current_path(previous, ignored);
  std::filesystem::remove_all(dir, ignored);
}

void ScratchDir::writeFile(const std::string &name, const std::string &contents) const {
  std::filesystem::path file = std::filesystem::path(dir) / name;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << contents;
}

std::string readLogFile() {
  std::ifstream in("zorvan.log", std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

std::vector<std::string> readLogMessages() {
  std::vector<std::string> lines;
  std::istringstream in(readLogFile());
  std::string line;
  while (std::getline(in, line)) {
    // "hh:mm:ss: " is ten characters.
    if (line.size() >= 10 && line[2] == ':' && line[5] == ':' && line[8] == ':')
      line = line.substr(10);
    // A line without a stamp, such as the second line of a message, stays whole.
    lines.push_back(line);
  }
  return lines;
}

std::string dataPath(const std::string &relative) {
  return std::string(ZV_TEST_DATA_DIR) + "/" + relative;
}

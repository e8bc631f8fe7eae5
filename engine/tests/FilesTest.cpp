// Files opened by name: a directory or a pipe where a sprite, a sound or the font should
// be fails at once, the way a missing file does, instead of holding the start up for ever;
// and every refusal gives the system's reason.

#include "Files.h"
#include "SfmlSurface.h"
#include <zv/LogManager.h>
#include <zv/ResourceManager.h>
#include <zv/testing/RecordingSound.h>

#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace zv;

namespace {

// Runs the call on a thread of its own and waits for it ten seconds at most: a reader
// that never returns fails the test instead of holding it up for ever.
bool returnsInTime(const std::function<bool()> &call) {
  auto done = std::make_shared<std::promise<bool>>();
  std::future<bool> result = done->get_future();
  std::thread([done, call] { done->set_value(call()); }).detach();
  if (result.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    std::fprintf(stderr, "FAIL: the load did not return within 10 s\n");
    // The stuck thread cannot be joined, so the process ends here.
    std::_Exit(1);
  }
  return result.get();
}

struct NotAFile {
  const char *name;
  std::function<void(const std::string &)> make;
};

struct Reader {
  const char *name;
  // Loads the file and tells whether it was loaded.
  std::function<bool(const std::string &)> load;
  // The log lines of a refusal, from the file's name.
  std::function<std::vector<std::string>(const std::string &)> logged;
};

TEST(FilesOpenedByName, ADirectoryOrAPipeInPlaceOfTheFileFailsAtOnce) {
  const std::vector<NotAFile> things = {
      {"a directory", [](const std::string &file) { std::filesystem::create_directory(file); }},
      {"a named pipe", [](const std::string &file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
  };
  const std::vector<Reader> readers = {
      {"sprite",
       [](const std::string &file) {
         return ResourceManager::getInstance().loadSprite(file, "ship") == 0;
       },
       [](const std::string &file) {
         return std::vector<std::string>{
             "Error  ResourceManager::loadSprite() Could not open file " + file +
             ": Not a regular file"};
       }},
      {"sound",
       [](const std::string &file) {
         return ResourceManager::getInstance().loadSound(file, "laser") == 0;
       },
       [](const std::string &file) {
         return std::vector<std::string>{
             "Error  Sound::loadSound() Could not load sound from file: " + file +
                 ": Not a regular file",
             "Error  ResourceManager::loadSound Could not load sound from file: " + file};
       }},
      {"font", [](const std::string &file) { return SfmlSurface().loadFont(file); },
       [](const std::string &) { return std::vector<std::string>{}; }},
  };
  ScratchDir scratch;
  int made = 0;
  for (const NotAFile &thing : things) {
    for (const Reader &reader : readers) {
      SCOPED_TRACE(std::string(reader.name) + " file that is " + thing.name);
      const std::string file = "thing" + std::to_string(made++);
      thing.make(file);
      ASSERT_EQ(LogManager::getInstance().startUp(), 0);
      ResourceManager::getInstance().startUp(std::make_unique<RecordingSound>());
      EXPECT_FALSE(returnsInTime([&reader, file] { return reader.load(file); }));
      ResourceManager::getInstance().shutDown();
      LogManager::getInstance().shutDown();
      EXPECT_EQ(readLogMessages(), reader.logged(file));
    }
  }
}

TEST(FilesOpenedByName, ARefusalGivesTheSystemsReason) {
  ScratchDir scratch;
  scratch.writeFile("plain", "text");
  std::filesystem::create_directory("folder");
  ASSERT_EQ(mkfifo("pipe", 0600), 0);
  const struct {
    const char *name;
    const char *reason;
  } cases[] = {
      {"plain", ""},
      {"missing", "No such file or directory"},
      {"nowhere/missing", "No such file or directory"},
      {"", "No such file or directory"},
      {"plain/inside", "Not a directory"},
      {"folder", "Not a regular file"},
      {"pipe", "Not a regular file"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(whyNotReadable(c.name), c.reason) << "'" << c.name << "'";
}

} // namespace

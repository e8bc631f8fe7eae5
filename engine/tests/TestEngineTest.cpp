// The testing kit's own wiring: the working directory it makes or is given, the files it
// copies in, the start-up it makes or leaves to the test, and the passes it runs.

#include <zv/GameManager.h>
#include <zv/Object.h>
#include <zv/testing/TestEngine.h>

#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace zv;

namespace fs = std::filesystem;

namespace {

TEST(TestEngineKit, AScratchDirectoryIsTheWorkingOneAndGoesWithTheEngine) {
  const fs::path before = fs::current_path();
  std::string made;
  {
    // The inner braces end the engine's life before the last three checks, which read what its
    // destructor leaves behind.
    TestEngine engine;
    made = engine.directory();
    EXPECT_NE(fs::path(made), before);
    EXPECT_EQ(fs::current_path(), fs::path(made));
    EXPECT_TRUE(GameManager::getInstance().isStarted());
    EXPECT_TRUE(fs::exists("zorvan.log"));
  }
  EXPECT_FALSE(GameManager::getInstance().isStarted());
  EXPECT_EQ(fs::current_path(), before);
  EXPECT_FALSE(fs::exists(made));
}

TEST(TestEngineKit, AGivenDirectoryTakesTheCopiesAndStays) {
  ScratchDir source;
  source.writeFile("data/one.txt", "1");
  source.writeFile("font.ttf", "f");
  ScratchDir given;
  TestEngine::Options options;
  options.directory = given.path();
  // A directory arrives under its own name with its contents, a file directly: the copies end up
  // as data/one.txt and font.ttf in the given directory.
  options.copyIn = {source.path() + "/data", source.path() + "/font.ttf"};
  options.startUp = false;
  {
    TestEngine engine(options);
    EXPECT_EQ(engine.directory(), given.path());
    EXPECT_EQ(fs::current_path(), fs::path(given.path()));
    EXPECT_TRUE(fs::is_regular_file("data/one.txt"));
    EXPECT_TRUE(fs::is_regular_file("font.ttf"));
    EXPECT_FALSE(GameManager::getInstance().isStarted());
  }
  // given outlives the engine, so a copy missing here would mean the engine had cleared a
  // directory it did not make.
  EXPECT_TRUE(fs::is_regular_file(given.path() + "/data/one.txt"));
}

TEST(TestEngineKit, AFileThatCannotBeCopiedIsNamed) {
  TestEngine::Options options;
  options.copyIn = {"no-such-file.txt"};
  ::testing::internal::CaptureStderr();
  // Copying happens in the constructor, so the engine is built between the two capture calls.
  TestEngine engine(options);
  const std::string said = ::testing::internal::GetCapturedStderr();
  // rfind with position 0 can match only at the very start, so 0 means the output begins with this
  // text; whatever follows it is free.
  EXPECT_EQ(said.rfind("TestEngine: could not copy no-such-file.txt into " + engine.directory(), 0),
            0u)
      << said;
  EXPECT_TRUE(GameManager::getInstance().isStarted());
}

// Counts the steps it is sent.
class StepCounter : public Object {
public:
  int eventHandler(const Event &event) override {
    if (event.getType() == STEP_EVENT)
      ++steps;
    return 0;
  }
  int steps = 0;
};

TEST(TestEngineKit, PassesRunTheLoopWithoutSleeping) {
  TestEngine engine;
  // Nothing registers the counter: constructing it while the engine runs is enough for step events
  // to reach it.
  StepCounter *counter = new StepCounter;
  engine.passes(3);
  engine.pass();
  // Three passes and one more make 4, with one step, one input pass and one shown frame for each.
  EXPECT_EQ(counter->steps, 4);
  EXPECT_EQ(engine.input().getPasses(), 4);
  EXPECT_EQ(engine.surface().getFramesShown(), 4);
  EXPECT_TRUE(engine.platform().getSleeps().empty());
}

TEST(TestEngineKit, TheSettingsAreHandedOutOnce) {
  TestEngine::Options options;
  options.startUp = false;
  TestEngine engine(options);
  // The pointers leave the engine here, yet its accessors still refer to the same objects, which
  // is how the surface can be checked after the start-up below.
  Settings first = engine.takeSettings();
  EXPECT_EQ(first.platform.get(), &engine.platform());
  EXPECT_EQ(first.surface.get(), &engine.surface());
  EXPECT_EQ(first.input.get(), &engine.input());
  EXPECT_EQ(first.sound.get(), &engine.sound());
  const Settings second = engine.takeSettings();
  EXPECT_EQ(second.platform, nullptr);
  EXPECT_EQ(second.surface, nullptr);
  EXPECT_EQ(second.input, nullptr);
  EXPECT_EQ(second.sound, nullptr);
  ASSERT_EQ(GameManager::getInstance().startUp(std::move(first)), 0);
  EXPECT_TRUE(engine.surface().isOpen());
}

} // namespace

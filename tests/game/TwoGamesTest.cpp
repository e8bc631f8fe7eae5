// Two whole games one after the other in one process: the second starts from scratch,
// so both write the log that a game writes alone in a process of its own.

#include "Game.h"
#include "ZorvanEngine.h"
#include <zv/EventKeyboard.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A scripted game from the title to "Game Over": the player starts and builds nothing.
// The lines of its log, time stamps cut off, and then the rows of its last frame.
std::vector<std::string> playOneGame() {
  ZorvanEngine::Options options;
  options.startUp = false;
  ZorvanEngine engine(options);
  engine.platform().setCalendarSeconds(42);
  engine.input().setScript([&](int pass) {
    if (pass == 2)
      engine.input().queueKeyPress(zv::P);
    // A guard against a game that never ends.
    if (pass > 20000)
      engine.input().queueClose();
  });
  EXPECT_EQ(zorvanMain(engine.takeSettings()), 0);
  std::vector<std::string> lines = readLogMessages();
  for (int y = 0; y < engine.surface().getRows(); ++y)
    lines.push_back(engine.surface().row(y));
  return lines;
}

// Matches whatever the fresh process wrote on standard error, and keeps it.
class Keeps : public ::testing::MatcherInterface<const std::string &> {
public:
  explicit Keeps(std::string &into) : kept(into) {}
  bool MatchAndExplain(const std::string &text, ::testing::MatchResultListener *) const override {
    kept = text;
    return true;
  }
  void DescribeTo(std::ostream *out) const override { *out << "anything"; }

private:
  std::string &kept;
};

// The log of the game played in a fresh process of this program, with nothing before it.
std::vector<std::string> logOfAGameAlone() {
  std::string told;
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        for (const std::string &line : playOneGame())
          std::cerr << line << "\n";
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), ::testing::Matcher<const std::string &>(new Keeps(told)));
  std::vector<std::string> lines;
  std::istringstream in(told);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

TEST(TwoGames, OneAfterTheOtherInOneProcessLogWhatEachLogsAlone) {
  // First, as the fresh process runs this test again from its start.
  const std::vector<std::string> alone = logOfAGameAlone();
  ASSERT_EQ(alone.size(), 2u + 24u);
  EXPECT_EQ(alone[0], "INFO  DisplayManger::DisplayManger(): Window size: 960, 600");
  EXPECT_EQ(alone[1], "Started Up!");

  const std::vector<std::string> first = playOneGame();
  const std::vector<std::string> second = playOneGame();
  EXPECT_EQ(first, alone);
  EXPECT_EQ(second, alone);
}

} // namespace

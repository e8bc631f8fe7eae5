// The program's replays through its entry, as the command line asks for them: headless,
// on a clock that keeps nothing, into a log of its own; the last frame as text and a
// stop at a pass; a recording cut short played to its last whole pass; and what the
// program refuses or says when the replay could not be what was asked.

#include "Options.h"
#include <zv/Platform.h>
#include <zv/headless/ManualPlatform.h>
#include <zv/testing/TestEngine.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A game on a 1260 x 800 desktop (84 x 32 cells): P on the title, Q at pass 150.
const char HEADER[] = "zvrec 1\nengine 0.1.0\nseed 7\ncells 84 32\npixels 1260 800\n"
                      "pass-milliseconds 33\n";
const char GAME[] = "pass 3\nkey press P\npass 150\nkey press Q\nend 150\n";

// A scratch directory with the game's data, the engine not started.
zv::TestEngine::Options gameData() {
  zv::TestEngine::Options options;
  options.startUp = false;
  for (const char *item : {"sprites", "sounds", "zv-font.ttf"})
    options.copyIn.push_back(std::string(ZV_RUN_DIR) + "/" + item);
  return options;
}

void write(const std::string &file, const std::string &text) {
  std::ofstream(file, std::ios::binary) << text;
}

std::string readAll(const std::string &file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Outcome {
  int code;
  std::string out;
  std::string err;
};

Outcome program(std::vector<const char *> args) {
  args.insert(args.begin(), "zorvan");
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  Outcome run;
  run.code = zorvanProgram(static_cast<int>(args.size()), args.data());
  run.out = testing::internal::GetCapturedStdout();
  run.err = testing::internal::GetCapturedStderr();
  return run;
}

std::vector<std::string> lines(const std::string &text) {
  std::vector<std::string> all;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    all.push_back(line);
  return all;
}

} // namespace

// A headless replay prints its digest and its own log, and leaves the log of a replay
// beside it alone; its clock keeps none of its sleeps, so a long replay runs in
// constant memory.
TEST(ReplayProgram, HeadlessPrintsItsOwnLogOnAClockThatKeepsNothing) {
  zv::TestEngine engine(gameData());
  write("game.zvrec", std::string(HEADER) + GAME);
  write("zorvan-replay.log", "another replay's log\n");
  const Outcome run = program({"--replay", "game.zvrec", "--headless"});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out.rfind("digest: wave 1, health 10, money 200, towers 0,", 0), 0u) << run.out;
  EXPECT_NE(run.out.find("Started Up!"), std::string::npos);
  EXPECT_EQ(run.out.find("another replay's log"), std::string::npos);
  EXPECT_EQ(readAll("zorvan-replay.log"), "another replay's log\n");
  for (const auto &entry : std::filesystem::directory_iterator("."))
    EXPECT_NE(entry.path().filename().string().rfind("zorvan-replay-", 0), 0u)
        << entry.path() << " is left behind";
  auto *clock = dynamic_cast<zv::ManualPlatform *>(&zv::Platform::get());
  ASSERT_NE(clock, nullptr);
  EXPECT_TRUE(clock->getSleeps().empty());
  EXPECT_GE(clock->getMonotonicMilliseconds(), 150 * 33) << "the clock still moved";
}

// --frame-text writes the last frame drawn, one line a row of cells; --stop-at ends the
// replay after that pass, as its end would.
TEST(ReplayProgram, WritesTheLastFrameAsTextAndStopsAtAPass) {
  zv::TestEngine engine(gameData());
  write("game.zvrec", std::string(HEADER) + GAME);
  const Outcome title = program(
      {"--replay", "game.zvrec", "--headless", "--stop-at", "2", "--frame-text", "title.txt"});
  EXPECT_EQ(title.code, 0) << title.err;
  EXPECT_EQ(title.out.rfind("digest: ", 0), 0u);
  const std::vector<std::string> rows = lines(readAll("title.txt"));
  ASSERT_EQ(rows.size(), 32u);
  for (const std::string &row : rows)
    EXPECT_EQ(row.size(), 84u);
  const std::string frame = readAll("title.txt");
  EXPECT_EQ(frame.find("Health"), std::string::npos) << "still on the title:\n" << frame;

  const Outcome played = program(
      {"--replay", "game.zvrec", "--headless", "--stop-at", "40", "--frame-text", "play.txt"});
  EXPECT_EQ(played.code, 0) << played.err;
  EXPECT_NE(readAll("play.txt").find("| Health 10 |"), std::string::npos) << readAll("play.txt");
  EXPECT_NE(played.out.find("digest: wave 1, health 10, money 200"), std::string::npos);
}

// --frame-colours writes the same frame's colours, a line a row: each cell's character
// colour and background as #rrggbb/#rrggbb. The Health box is drawn in red on black.
TEST(ReplayProgram, WritesTheLastFramesColours) {
  zv::TestEngine engine(gameData());
  write("game.zvrec", std::string(HEADER) + GAME);
  const Outcome played = program({"--replay", "game.zvrec", "--headless", "--stop-at", "40",
                                  "--frame-text", "play.txt", "--frame-colours", "colours.txt"});
  ASSERT_EQ(played.code, 0) << played.err;
  const std::vector<std::string> text = lines(readAll("play.txt"));
  const std::vector<std::string> colours = lines(readAll("colours.txt"));
  ASSERT_EQ(colours.size(), 32u);
  for (const std::string &row : colours)
    ASSERT_EQ(row.size(), 84u * 16 - 1) << row;
  bool found = false;
  for (std::size_t y = 0; y < text.size() && !found; ++y) {
    const std::size_t x = text[y].find("Health 10");
    if (x == std::string::npos)
      continue;
    found = true;
    EXPECT_EQ(colours[y].substr(x * 16, 15), "#ff0000/#000000") << colours[y];
  }
  EXPECT_TRUE(found) << readAll("play.txt");
}

// A game played at twice the cell size on a 2520 x 1600 desktop had 84 x 32 cells of 30 x
// 50 pixels: replayed, it has those cells, and draws what the same input drew at the
// default size on a 1260 x 800 desktop. Only the reticle, which starts at the desktop's
// pixels halved taken as cells, stands elsewhere.
TEST(ReplayProgram, AGamePlayedAtAnotherCellSizeHasItsCells) {
  zv::TestEngine engine(gameData());
  write("default.zvrec", std::string(HEADER) + GAME);
  write("twice.zvrec", "zvrec 1\nengine 0.1.0\nseed 7\ncells 84 32\npixels 2520 1600\n"
                       "pass-milliseconds 33\n" +
                           std::string(GAME));
  const Outcome twice = program(
      {"--replay", "twice.zvrec", "--headless", "--stop-at", "40", "--frame-text", "t.txt"});
  EXPECT_EQ(twice.code, 0) << twice.err;
  const std::vector<std::string> rows = lines(readAll("t.txt"));
  ASSERT_EQ(rows.size(), 32u);
  for (const std::string &row : rows)
    EXPECT_EQ(row.size(), 84u);
  const Outcome standard = program(
      {"--replay", "default.zvrec", "--headless", "--stop-at", "40", "--frame-text", "d.txt"});
  EXPECT_EQ(readAll("t.txt"), readAll("d.txt"));
  const std::string world = "digest: wave 1, health 10, money 200, towers 0, enemies 3, objects 41";
  EXPECT_EQ(twice.out.rfind(world, 0), 0u) << twice.out;
  EXPECT_EQ(standard.out.rfind(world, 0), 0u) << standard.out;
}

// A recording without its end line (the game killed) plays to its last whole pass, says
// on standard error that it was cut short, and prints its digest.
TEST(ReplayProgram, ACutRecordingPlaysToItsLastWholePass) {
  zv::TestEngine engine(gameData());
  write("cut.zvrec", std::string(HEADER) + "pass 3\nkey press P\npass 90\nmo");
  const Outcome run = program({"--replay", "cut.zvrec", "--headless"});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.err, "zorvan: cut.zvrec:10: cut short, no 'end' line: played to pass 89\n");
  EXPECT_EQ(run.out.rfind("digest: wave 1, health 10, money 200,", 0), 0u) << run.out;
}

// A game that could not start (an essential sprite missing) is not blamed on the
// recording: the sprite is named, and the replay says nothing was replayed.
TEST(ReplayProgram, AGameThatDidNotStartIsNotBlamedOnTheRecording) {
  zv::TestEngine engine(gameData());
  std::filesystem::remove("sprites/reticle-spr.txt");
  write("game.zvrec", std::string(HEADER) + GAME);
  const Outcome run = program({"--replay", "game.zvrec", "--headless"});
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("Could not load the sprite file sprites/reticle-spr.txt"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("zorvan: game.zvrec: the game did not start, nothing was replayed\n"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(run.err.find("the game ended at pass"), std::string::npos) << run.err;
}

// The log and a recording are never one file: neither is written over the other.
TEST(ReplayProgram, RefusesARecordingOnTheLog) {
  zv::TestEngine engine(gameData());
  write("zorvan.log", std::string(HEADER) + GAME);
  const struct {
    std::vector<const char *> args;
    std::string error;
  } cases[] = {
      {{"--record", "zorvan.log"},
       "zorvan: zorvan.log: the game's log is written there, not a "
       "recording\n"},
      {{"--record", "./sounds/../zorvan.log"},
       "zorvan: ./sounds/../zorvan.log: the game's log is written there, not a recording\n"},
      {{"--replay", "zorvan.log"},
       "zorvan: zorvan.log: the replay's log is written there, not a recording\n"},
  };
  for (const auto &c : cases) {
    const Outcome run = program(c.args);
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.err, c.error);
    EXPECT_EQ(readAll("zorvan.log"), std::string(HEADER) + GAME) << "the file is untouched";
  }
}

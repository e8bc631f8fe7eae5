// Recordings: a game's input written as it is delivered and read back as the same events,
// played back by ReplayInput as the same events in the same passes, and every damaged
// recording refused with its line.

#include "Recording.h"
#include "Recorder.h"
#include "ReplayInput.h"
#include <zv/EventKeyboard.h>
#include <zv/EventMouse.h>
#include <zv/GameManager.h>
#include <zv/Object.h>
#include <zv/Replay.h>

#include <zv/testing/TestEngine.h>

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#endif

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace zv;

namespace {

// Every keyboard and mouse event the world is offered, as a recording's line, with the
// step it came in.
class Listener : public Object {
public:
  int eventHandler(const Event &event) override {
    if (event.getType() == KEYBOARD_EVENT)
      heard.push_back(RecordedEvent::of(static_cast<const EventKeyboard &>(event)).toLine());
    else if (event.getType() == MOUSE_EVENT)
      heard.push_back(RecordedEvent::of(static_cast<const EventMouse &>(event)).toLine());
    return 0;
  }
  std::vector<std::string> heard;
};

// A game of four passes: a key pressed and held, the pointer moved, a button pressed and
// held at a fractional cell, then the window closed, all in a 960 x 600 window whose cells
// are 15 x 25 pixels.
void playFourPasses(ScriptedInput &input, TestEngine &engine) {
  input.queueKeyPress(P);
  input.holdKey(A);
  engine.pass();
  input.releaseKey(A);
  input.queuePointerMove(23, 37);
  engine.pass();
  engine.pass();
  input.queueButtonPress(LEFT, 100, 50);
  input.holdButton(LEFT);
  input.queueKeyRelease(P);
  engine.pass();
  input.releaseButton(LEFT);
  input.queueClose();
  engine.pass();
}

std::string readAll(const std::string &name) {
  std::ifstream in(name);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

const char HEADER[] = "zvrec 1\nengine 0.1.0\nseed 7\ncells 64 24\npixels 960 600\n"
                      "pass-milliseconds 33\n";

} // namespace

TEST(Recording, WritesEachPassesEventsAsTheyAreDelivered) {
  TestEngine::Options options;
  options.startUp = false;
  TestEngine engine(options);
  Settings settings = engine.takeSettings();
  settings.recordFile = "game.zvrec";
  settings.seed = 7;
  ASSERT_EQ(GameManager::getInstance().startUp(std::move(settings)), 0);
  auto *listener = new Listener();
  playFourPasses(engine.input(), engine);
  const std::vector<std::string> heard = listener->heard;
  GameManager::getInstance().shutDown();

  EXPECT_EQ(readAll("game.zvrec"), "zvrec 1\nengine " + std::string(engineVersion()) +
                                       "\nseed 7\ncells 64 24\npixels 960 600\n"
                                       "pass-milliseconds 33\n" +
                                       "pass 1\nkey press P\nkey down A\n"
                                       "pass 2\nmouse move 1.5333333 1.48\n"
                                       "pass 4\nmouse click left 6.6666665 2\nkey release P\n"
                                       "mouse hold left 1.5333333 1.48\n"
                                       "pass 5\nclose\nend 5\n");
  // Every event the world heard is in the recording, in its order.
  EXPECT_EQ(heard.size(), 6u);

  // Read back and played in a game of its own, it gives the world the same events.
  Recording recording;
  std::string error;
  ASSERT_TRUE(readRecordingFile("game.zvrec", recording, error)) << error;
  EXPECT_EQ(recording.header.seed, 7u);
  EXPECT_EQ(recording.header.columns, 64);
  EXPECT_EQ(recording.passCount, 5);
  TestEngine::Options again;
  again.startUp = false;
  TestEngine replay(again);
  Settings replaySettings = replay.takeSettings();
  replaySettings.input = std::make_unique<ReplayInput>(recording);
  ASSERT_EQ(GameManager::getInstance().startUp(std::move(replaySettings)), 0);
  auto *replayed = new Listener();
  replay.passes(4);
  EXPECT_EQ(replayed->heard, heard);
  EXPECT_FALSE(GameManager::getInstance().getGameOver());
  replay.pass();
  EXPECT_TRUE(GameManager::getInstance().getGameOver()) << "the recorded close ends the replay";
}

// Played back, the input goes through the input manager as live input does: a replay
// that is recorded itself writes the recording it plays, pass for pass, its close too.
TEST(Recording, AReplayRecordedAgainWritesTheSameRecording) {
  TestEngine::Options options;
  options.startUp = false;
  TestEngine engine(options);
  options.directory = engine.directory();
  Settings settings = engine.takeSettings();
  settings.recordFile = "game.zvrec";
  settings.seed = 7;
  ASSERT_EQ(GameManager::getInstance().startUp(std::move(settings)), 0);
  playFourPasses(engine.input(), engine);
  GameManager::getInstance().shutDown();
  const std::string played = readAll("game.zvrec");
  ASSERT_NE(played.find("mouse hold left"), std::string::npos) << played;

  Recording recording;
  std::string error;
  ASSERT_TRUE(readRecordingFile("game.zvrec", recording, error)) << error;
  TestEngine replay(options);
  Settings again = replay.takeSettings();
  again.recordFile = "again.zvrec";
  again.seed = 7;
  again.input = std::make_unique<ReplayInput>(recording);
  ASSERT_EQ(GameManager::getInstance().startUp(std::move(again)), 0);
  GameManager::getInstance().run();
  GameManager::getInstance().shutDown();
  EXPECT_EQ(readAll("again.zvrec"), played);
}

TEST(Recording, ReplayEndsAfterTheLastRecordedPass) {
  Recording recording;
  std::string error;
  std::istringstream text(std::string(HEADER) + "pass 2\nkey press Q\nend 3\n");
  ASSERT_TRUE(readRecording(text, "short.zvrec", recording, error)) << error;
  TestEngine::Options options;
  options.startUp = false;
  TestEngine engine(options);
  Settings settings = engine.takeSettings();
  settings.input = std::make_unique<ReplayInput>(recording);
  ASSERT_EQ(GameManager::getInstance().startUp(std::move(settings)), 0);
  auto *listener = new Listener();
  engine.passes(2);
  EXPECT_EQ(listener->heard, std::vector<std::string>{"key press Q"});
  EXPECT_FALSE(GameManager::getInstance().getGameOver());
  engine.pass();
  EXPECT_TRUE(GameManager::getInstance().getGameOver());
}

// The public way to replay: the settings take the recording's seed, pass length, cells
// and input and nothing else, the desktop comes back in pixels, and a refused or cut file
// says why in one line. A game played in cells of twice the size has those cells again.
TEST(Recording, ReplayRecordingReadiesTheSettings) {
  TestEngine::Options options;
  options.startUp = false;
  TestEngine engine(options);
  std::ofstream("played.zvrec") << "zvrec 1\nengine 0.2.0\nseed 99\ncells 84 32\npixels 1260 800\n"
                                   "pass-milliseconds 40\npass 2\nkey press Q\nend 3\n";
  std::ofstream("cut.zvrec") << HEADER << "pass 3\nkey press P\npas";

  Settings settings = engine.takeSettings();
  settings.windowed = PixelSize{320, 200};
  PixelSize desktop;
  std::string message = "left over";
  ASSERT_TRUE(replayRecording("played.zvrec", settings, desktop, message)) << message;
  EXPECT_EQ(message, "");
  EXPECT_EQ(settings.seed, std::optional<std::uint64_t>(99));
  EXPECT_EQ(settings.passMilliseconds, 40);
  ASSERT_TRUE(settings.cells);
  EXPECT_EQ(settings.cells->columns, 84);
  EXPECT_EQ(settings.cells->rows, 32);
  EXPECT_EQ(desktop.width, 1260);
  EXPECT_EQ(desktop.height, 800);
  ASSERT_TRUE(settings.windowed);
  EXPECT_EQ(settings.windowed->width, 320) << "the window is the game's to choose";
  ASSERT_EQ(GameManager::getInstance().startUp(std::move(settings)), 0);
  auto *listener = new Listener();
  engine.passes(2);
  EXPECT_EQ(listener->heard, std::vector<std::string>{"key press Q"});
  EXPECT_FALSE(GameManager::getInstance().getGameOver());
  engine.pass();
  EXPECT_TRUE(GameManager::getInstance().getGameOver()) << "the last recorded pass ends it";
  GameManager::getInstance().shutDown();

  Settings cut;
  ASSERT_TRUE(replayRecording("cut.zvrec", cut, desktop, message));
  EXPECT_EQ(message, "cut.zvrec:9: cut short, no 'end' line: played to pass 3");
  EXPECT_EQ(cut.seed, std::optional<std::uint64_t>(7));

  std::ofstream("twice.zvrec") << "zvrec 1\nengine 0.2.0\nseed 5\ncells 42 16\npixels 1260 800\n"
                                  "pass-milliseconds 33\nend 1\n";
  Settings twice;
  ASSERT_TRUE(replayRecording("twice.zvrec", twice, desktop, message)) << message;
  ASSERT_TRUE(twice.cells);
  EXPECT_EQ(twice.cells->columns, 42);
  EXPECT_EQ(twice.cells->rows, 16);
  EXPECT_EQ(desktop.width, 1260);

  Settings refused;
  PixelSize untouched{1, 2};
  EXPECT_FALSE(replayRecording("no-such.zvrec", refused, untouched, message));
  EXPECT_EQ(message, "no-such.zvrec: cannot be opened: No such file or directory");
  EXPECT_FALSE(refused.seed);
  EXPECT_FALSE(refused.input);
  EXPECT_FALSE(refused.cells);
  EXPECT_EQ(refused.passMilliseconds, Settings().passMilliseconds);
  EXPECT_EQ(untouched.width, 1);
  EXPECT_EQ(untouched.height, 2);
}

// A recording that cannot be made (no such folder, a directory, a device) is said once
// in the log and on standard error, and the game plays on unrecorded.
TEST(Recording, AFileThatCannotBeWrittenLeavesTheGameUnrecorded) {
  const struct {
    std::string file;
    std::string reason;
  } cases[] = {
      {"no-such-folder/game.zvrec", "No such file or directory"},
      {"folder.zvrec", "a directory"},
#ifndef _WIN32
      {"/dev/full", "not a regular file"},
#endif
  };
  for (const auto &c : cases) {
    TestEngine::Options options;
    options.startUp = false;
    TestEngine engine(options);
    std::filesystem::create_directory("folder.zvrec");
    Settings settings = engine.takeSettings();
    settings.recordFile = c.file;
    testing::internal::CaptureStderr();
    ASSERT_EQ(GameManager::getInstance().startUp(std::move(settings)), 0);
    engine.input().queueKeyPress(P);
    engine.pass();
    GameManager::getInstance().shutDown();
    const std::string said = testing::internal::GetCapturedStderr();
    const std::string line = "cannot write the recording " + c.file + ": " + c.reason;
    EXPECT_EQ(said, "The game is not recorded: " + line + "\n");
    EXPECT_NE(readAll("zorvan.log").find(line), std::string::npos) << c.file;
    EXPECT_EQ(Recorder::getLastOutcome(), Recorder::UNWRITTEN);
    EXPECT_TRUE(std::filesystem::is_directory("folder.zvrec"));
  }
}

// A recording is written under its part name and takes its own only when whole: the
// file of that name holds the last game or nothing, never a game cut short. The game
// before goes as this one begins, so that a game killed leaves its part alone, not the
// game before under the name of this one.
TEST(Recording, IsRenamedWhenWholeAndKeptAsAPartWhenCut) {
  TestEngine::Options options;
  options.startUp = false;
  TestEngine engine(options);
  std::ofstream("game.zvrec") << "the game before\n";
  Settings settings = engine.takeSettings();
  settings.recordFile = "game.zvrec";
  ASSERT_EQ(GameManager::getInstance().startUp(std::move(settings)), 0);
  engine.input().queueKeyPress(P);
  engine.passes(2);
  EXPECT_FALSE(std::filesystem::exists("game.zvrec")) << "neither a half game nor the one before";
  EXPECT_NE(readAll("game.zvrec.part").find("pass 1\nkey press P\n"), std::string::npos);
  GameManager::getInstance().shutDown();
  EXPECT_FALSE(std::filesystem::exists("game.zvrec.part"));
  EXPECT_NE(readAll("game.zvrec").find("pass 1\nkey press P\nend 2\n"), std::string::npos);
  EXPECT_EQ(Recorder::getLastOutcome(), Recorder::WHOLE);
}

#ifndef _WIN32
// A disk that fills during the game (here a file size limit) cuts the recording: said
// once in the log and on standard error, the game plays on, the older game under the
// name goes, and what was written is kept under the part name, readable to its last
// whole pass.
TEST(Recording, AFullDiskCutsTheRecordingAndSaysSo) {
  TestEngine::Options options;
  options.startUp = false;
  TestEngine engine(options);
  std::ofstream("game.zvrec") << "the game before\n";
  Settings settings = engine.takeSettings();
  settings.recordFile = "game.zvrec";
  ASSERT_EQ(GameManager::getInstance().startUp(std::move(settings)), 0);
  struct rlimit before;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  struct rlimit limit = before;
  limit.rlim_cur = 2048;
  void (*const xfsz)(int) = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  testing::internal::CaptureStderr();
  for (int i = 0; i < 200; ++i) {
    engine.input().queuePointerMove(100 + i, 50);
    engine.pass();
  }
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, xfsz);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(GameManager::getInstance().getGameOver());
  GameManager::getInstance().shutDown();
  EXPECT_EQ(said, "The game is no longer recorded: the recording game.zvrec could not be written: "
                  "File too large; what was recorded is in game.zvrec.part\n");
  EXPECT_NE(readAll("zorvan.log")
                .find("the recording game.zvrec could not be written: File too "
                      "large; what was recorded is in game.zvrec.part"),
            std::string::npos);
  EXPECT_FALSE(std::filesystem::exists("game.zvrec")) << "the game before is no longer there";
  EXPECT_EQ(Recorder::getLastOutcome(), Recorder::CUT);
  Recording recording;
  std::string error;
  ASSERT_TRUE(readRecordingFile("game.zvrec.part", recording, error)) << error;
  EXPECT_NE(recording.cutShort, "");
  EXPECT_GT(recording.passCount, 10);
  EXPECT_LT(recording.passCount, 200);
}
#endif

TEST(Recording, EveryEventReadsBackAsItself) {
  const std::string events = "key press SPACE\nkey release NUM0\nkey down UNDEFINED\n"
                             "mouse move -0.25 1e-07\nmouse click right 3 4\n"
                             "mouse hold middle 83.93333 31.96\nclose\n";
  std::istringstream text(std::string(HEADER) + "# a comment\n\npass 9\r\n" + events + "end 9\n");
  Recording recording;
  std::string error;
  ASSERT_TRUE(readRecording(text, "all.zvrec", recording, error)) << error;
  ASSERT_EQ(recording.passes.size(), 1u);
  EXPECT_EQ(recording.passes[0].number, 9);
  std::string written;
  for (const RecordedEvent &event : recording.passes[0].events)
    written += event.toLine() + "\n";
  EXPECT_EQ(written, events);
}

// Every damaged recording is refused with its line; nothing of it is played.
TEST(Recording, RefusesADamagedRecordingWithItsLine) {
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"", "bad.zvrec:1: not a recording: it must begin with 'zvrec 1'"},
      {"ZVREC 1\n", "bad.zvrec:1: not a recording: it must begin with 'zvrec 1'"},
      {"zvrec 2\n", "bad.zvrec:1: a recording of format 2, this engine reads format 1 only"},
      {"zvrec 1\nseed 7\n", "bad.zvrec:2: 'engine' and the engine's version expected"},
      {"zvrec 1\nengine 0.1.0\n", "bad.zvrec:3: the recording ends before its 'seed' line"},
      {"zvrec 1\nengine 0.1.0\nseed -7\n", "bad.zvrec:3: '-7' is not a number"},
      {"zvrec 1\nengine 0.1.0\nseed 7\ncells 64\n", "bad.zvrec:4: 'cells' takes 2 numbers"},
      {"zvrec 1\nengine 0.1.0\nseed 7\npixels 1 1\n",
       "bad.zvrec:4: 'cells' expected, not 'pixels'"},
      {"zvrec 1\nengine 0.1.0\nseed 7\ncells 64 24\npixels 960 600\npass-milliseconds 0\n",
       "bad.zvrec:6: sizes and the pass length must be at least 1"},
      {"zvrec 1\nengine 0.1.0\nseed 7\ncells 64 24\npixels 96",
       "bad.zvrec:5: the recording is cut short in its header"},
      {"zvrec 1\nengine 0.1.0\nseed 7\ncells 64 24\npixels 2147483647 2147483647\n"
       "pass-milliseconds 33\n",
       "bad.zvrec:6: a desktop of 2147483647 x 2147483647 pixels, larger than the largest, "
       "7680 x 4320"},
      {"zvrec 1\nengine 0.1.0\nseed 7\ncells 64 24\npixels 7681 4320\npass-milliseconds 33\n",
       "bad.zvrec:6: a desktop of 7681 x 4320 pixels, larger than the largest, 7680 x 4320"},
      {"zvrec 1\nengine 0.1.0\nseed 7\ncells 64 24\npixels 7680 4321\npass-milliseconds 33\n",
       "bad.zvrec:6: a desktop of 7680 x 4321 pixels, larger than the largest, 7680 x 4320"},
      {"zvrec 1\nengine 0.1.0\nseed 7\ncells 961 24\npixels 960 600\npass-milliseconds 33\n",
       "bad.zvrec:6: more cells than pixels"},
      {"zvrec 1\nengine 0.1.0\nseed 7\ncells 64 24\npixels 960 600\n"
       "pass-milliseconds 100001\n",
       "bad.zvrec:6: a pass of 100001 milliseconds, longer than the longest, 100000"},
      {std::string(201, '0') + "\n", "bad.zvrec:1: a line longer than 200 characters"},
      {std::string(HEADER) + "# " + std::string(199, 'x') + "\n",
       "bad.zvrec:7: a line longer than 200 characters"},
      {std::string(HEADER) + std::string(2000000 - 6, '\n') + "pass 1\n",
       "bad.zvrec:2000001: a recording has at most 2000000 lines"},
      {std::string(HEADER) + "key press P\n", "bad.zvrec:7: an event before the first 'pass' line"},
      {std::string(HEADER) + "pass 1\njump\n", "bad.zvrec:8: unknown event 'jump'"},
      {std::string(HEADER) + "pass 1\nkey press\n", "bad.zvrec:8: 'key' takes an action and a key"},
      {std::string(HEADER) + "pass 1\nkey hit P\n", "bad.zvrec:8: unknown key action 'hit'"},
      {std::string(HEADER) + "pass 1\nkey press NUM11\n", "bad.zvrec:8: unknown key 'NUM11'"},
      {std::string(HEADER) + "pass 1\nmouse wheel 1 2\n",
       "bad.zvrec:8: unknown mouse action 'wheel'"},
      {std::string(HEADER) + "pass 1\nmouse click thumb 1 2\n",
       "bad.zvrec:8: unknown mouse button 'thumb'"},
      {std::string(HEADER) + "pass 1\nmouse move 1\n",
       "bad.zvrec:8: 'mouse move' takes two numbers"},
      {std::string(HEADER) + "pass 1\nmouse click left 1\n",
       "bad.zvrec:8: 'mouse click' takes a button and two numbers"},
      {std::string(HEADER) + "pass 1\nmouse move 1 nan\n",
       "bad.zvrec:8: '1 nan' is not a position"},
      {std::string(HEADER) + "pass 1\nmouse move 1,5 2\n",
       "bad.zvrec:8: '1,5 2' is not a position"},
      {std::string(HEADER) + "pass 1\nclose\nkey press P\n",
       "bad.zvrec:9: an event after 'close' in the same pass"},
      {std::string(HEADER) + "pass 0\n", "bad.zvrec:7: pass 0 is out of range (1 to 100000000)"},
      {std::string(HEADER) + "pass 5\npass 5\n", "bad.zvrec:8: pass 5 does not come after pass 5"},
      {std::string(HEADER) + "pass x\n", "bad.zvrec:7: 'pass' takes a pass number"},
      {std::string(HEADER) + "pass 5\nend 4\n",
       "bad.zvrec:8: the end, pass 4, comes before pass 5"},
      {std::string(HEADER) + "end 4\npass 5\n", "bad.zvrec:8: 'pass' after the end"},
      {std::string(HEADER) + "end 100000001\n",
       "bad.zvrec:7: pass 100000001 is out of range (1 to 100000000)"},
  };
  for (const auto &c : cases) {
    std::istringstream text(c.text);
    Recording recording;
    std::string error;
    EXPECT_FALSE(readRecording(text, "bad.zvrec", recording, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

// A recording without its end line (the game killed, the disk full) plays to its last
// whole pass and says it was cut short: a line cut in the middle is no line, and a pass
// cut in one of its events is no pass.
TEST(Recording, ACutRecordingKeepsItsWholePasses) {
  const struct {
    std::string body;
    size_t passes;
    long long passCount;
    std::string note;
  } cases[] = {
      {"", 0, 0, "cut.zvrec:7: cut short, no 'end' line: played to pass 0"},
      {"pass 3\nkey press P\n", 1, 3, "cut.zvrec:9: cut short, no 'end' line: played to pass 3"},
      {"pass 3\nkey press P\npass 9\nmo", 1, 8,
       "cut.zvrec:10: cut short, no 'end' line: played to pass 8"},
      {"pass 3\nkey press P\npass 9\nmouse move 1.5", 1, 8,
       "cut.zvrec:10: cut short, no 'end' line: played to pass 8"},
      {"pass 3\nkey press P\npas", 1, 3, "cut.zvrec:9: cut short, no 'end' line: played to pass 3"},
      {"pass 3\nkey press P\nend 9", 1, 3,
       "cut.zvrec:9: cut short, no 'end' line: played to pass 3"},
      {"pass 3\nk", 0, 2, "cut.zvrec:8: cut short, no 'end' line: played to pass 2"},
  };
  for (const auto &c : cases) {
    std::istringstream text(std::string(HEADER) + c.body);
    Recording recording;
    std::string error;
    ASSERT_TRUE(readRecording(text, "cut.zvrec", recording, error)) << c.body << error;
    EXPECT_EQ(recording.passes.size(), c.passes) << c.body;
    EXPECT_EQ(recording.passCount, c.passCount) << c.body;
    EXPECT_EQ(recording.cutShort, c.note) << c.body;
  }
  std::istringstream whole(std::string(HEADER) + "end 4\n");
  Recording recording;
  std::string error;
  ASSERT_TRUE(readRecording(whole, "whole.zvrec", recording, error)) << error;
  EXPECT_EQ(recording.cutShort, "");
}

// Only a regular file is read: a directory, a device or a FIFO is refused before a byte
// is read (a FIFO with no writer would wait for ever, /dev/zero never ends).
TEST(Recording, RefusesWhatIsNotARegularFile) {
  TestEngine::Options options;
  options.startUp = false;
  TestEngine engine(options);
  std::filesystem::create_directory("folder.zvrec");
  const struct {
    std::string file;
    std::string error;
  } cases[] = {
      {"folder.zvrec", "folder.zvrec: a directory, not a recording"},
      {"/dev/zero", "/dev/zero: not a regular file (a FIFO, a device), not a recording"},
#ifndef _WIN32
      {"fifo.zvrec", "fifo.zvrec: not a regular file (a FIFO, a device), not a recording"},
#endif
  };
#ifndef _WIN32
  ASSERT_EQ(mkfifo("fifo.zvrec", 0600), 0);
#endif
  for (const auto &c : cases) {
    Recording recording;
    std::string error;
    EXPECT_FALSE(readRecordingFile(c.file, recording, error));
    EXPECT_EQ(error, c.error);
  }
}

TEST(Recording, AMissingFileIsRefusedByName) {
  Recording recording;
  std::string error;
  EXPECT_FALSE(readRecordingFile("no-such.zvrec", recording, error));
  EXPECT_EQ(error, "no-such.zvrec: cannot be opened: No such file or directory");
}

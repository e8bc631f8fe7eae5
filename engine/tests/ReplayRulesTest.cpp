// A recording replays under the input rules of the engine that made it: the versions a
// recording names, and a tap (a button clicked and not held in its pass) held for its
// pass from the version that holds taps on, and only clicked before.

#include "Recording.h"
#include "ReplayInput.h"
#include <zv/EventMouse.h>
#include <zv/GameManager.h>
#include <zv/InputManager.h>
#include <zv/Object.h>

#include <zv/testing/TestEngine.h>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace zv;

namespace {

// Every mouse event the world is offered, as a recording's line.
class MouseListener : public Object {
public:
  int eventHandler(const Event &event) override {
    if (event.getType() == MOUSE_EVENT)
      heard.push_back(RecordedEvent::of(static_cast<const EventMouse &>(event)).toLine());
    return 0;
  }
  std::vector<std::string> heard;
};

std::string recordingOf(const std::string &engine, const std::string &events) {
  return "zvrec 1\nengine " + engine + "\nseed 7\ncells 64 24\npixels 960 600\n" +
         "pass-milliseconds 33\npass 1\n" + events + "end 1\n";
}

// The mouse events one pass of the replay gives the world, and the input's version.
std::vector<std::string> replayed(const std::string &text, std::string &version) {
  Recording recording;
  std::string error;
  std::istringstream in(text);
  EXPECT_TRUE(readRecording(in, "tap.zvrec", recording, error)) << error;
  TestEngine::Options options;
  options.startUp = false;
  TestEngine engine(options);
  Settings settings = engine.takeSettings();
  settings.input = std::make_unique<ReplayInput>(recording);
  EXPECT_EQ(GameManager::getInstance().startUp(std::move(settings)), 0);
  auto *listener = new MouseListener();
  engine.pass();
  version = InputManager::getInstance().getInputVersion();
  return listener->heard;
}

} // namespace

TEST(Versions, AreNumbersJoinedByDotsComparedNumberByNumber) {
  for (const char *good : {"0", "0.1.0", "0.10.3", "12.0.0.7"})
    EXPECT_TRUE(isVersion(good)) << good;
  for (const char *bad : {"", ".", "0.", ".1", "0..1", "0.1.x", "v0.1", "-1.0", "+1", "0,1"})
    EXPECT_FALSE(isVersion(bad)) << bad;

  const struct {
    const char *version;
    const char *other;
    bool before;
  } cases[] = {
      {"0.1.0", "0.2.0", true},  {"0.2.0", "0.2.0", false}, {"0.3.0", "0.2.0", false},
      {"0.9.1", "0.10.0", true}, {"0.2", "0.2.0", false},   {"0.2.0", "0.2", false},
      {"0.1.9", "0.2", true},    {"1", "0.99.99", false},   {"0.2.0.1", "0.2.0", false},
  };
  for (const auto &c : cases)
    EXPECT_EQ(isVersionBefore(c.version, c.other), c.before) << c.version << " " << c.other;
}

TEST(Versions, TheEngineNamesItsOwnAndHoldsTapsItself) {
  EXPECT_TRUE(isVersion(engineVersion())) << engineVersion();
  EXPECT_FALSE(isVersionBefore(engineVersion(), TAP_HELD_SINCE)) << engineVersion();
  TestEngine engine;
  EXPECT_EQ(InputManager::getInstance().getInputVersion(), engineVersion())
      << "live input follows this engine's rules";
  // A recording made in code, naming no engine, is this engine's.
  const ReplayInput made{Recording()};
  EXPECT_EQ(made.getEngineVersion(), engineVersion());
  EXPECT_EQ(made.getHeader().engine, engineVersion());
}

TEST(Versions, ARecordingWhoseEngineIsNoVersionIsRefused) {
  Recording recording;
  std::string error;
  std::istringstream text(recordingOf("0.2.x", ""));
  EXPECT_FALSE(readRecording(text, "bad.zvrec", recording, error));
  EXPECT_EQ(error, "bad.zvrec:2: '0.2.x' is not a version: numbers and dots, as 0.2.0");
}

TEST(ReplayRules, ATapIsHeldFromTheVersionThatHoldsTapsAndOnlyClickedBefore) {
  const std::string tap = "mouse move 3 4\nmouse click left 3 4\n";
  const struct {
    const char *engine;
    std::string events;
    std::vector<std::string> heard;
  } cases[] = {
      {"0.1.0", tap, {"mouse move 3 4", "mouse click left 3 4"}},
      {"0.1.9", tap, {"mouse move 3 4", "mouse click left 3 4"}},
      {"0.2.0", tap, {"mouse move 3 4", "mouse click left 3 4", "mouse hold left 3 4"}},
      {"1.0", tap, {"mouse move 3 4", "mouse click left 3 4", "mouse hold left 3 4"}},
      // Held where the pointer was last, and once however often it was clicked.
      {"0.2.0",
       "mouse click left 3 4\nmouse move 5 6\nmouse click left 5 6\n",
       {"mouse click left 3 4", "mouse move 5 6", "mouse click left 5 6", "mouse hold left 5 6"}},
      // Among the buttons held at the pass's end, in their order, after the keys held.
      {"0.2.0",
       "mouse click right 5 6\nkey down A\nmouse hold left 5 6\nmouse hold middle 5 6\n",
       {"mouse click right 5 6", "mouse hold left 5 6", "mouse hold right 5 6",
        "mouse hold middle 5 6"}},
      // The engine's own recording already holds it: nothing is added.
      {"0.2.0",
       tap + "mouse hold left 3 4\n",
       {"mouse move 3 4", "mouse click left 3 4", "mouse hold left 3 4"}},
      // A close request ends the pass before any button is asked; a side button is never
      // held.
      {"0.2.0", tap + "close\n", {"mouse move 3 4", "mouse click left 3 4"}},
      {"0.2.0", "mouse click middle 1 2\n", {"mouse click middle 1 2", "mouse hold middle 1 2"}},
  };
  for (const auto &c : cases) {
    std::string version;
    EXPECT_EQ(replayed(recordingOf(c.engine, c.events), version), c.heard) << c.engine << "\n"
                                                                           << c.events;
    EXPECT_EQ(version, c.engine) << "a replay's input follows its recording's engine";
  }
}

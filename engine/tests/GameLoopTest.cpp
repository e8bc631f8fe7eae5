// The game loop on the manual clock: step numbers, what a pass does after game over is
// set, the sleep that fills each 33 ms pass, and the start-up and shut-down of the
// managers, failures included.

#include <zv/DisplayManager.h>
#include <zv/EventStep.h>
#include <zv/Frame.h>
#include <zv/GameManager.h>
#include <zv/InputManager.h>
#include <zv/LogManager.h>
#include <zv/Object.h>
#include <zv/ResourceManager.h>
#include <zv/Sprite.h>
#include <zv/WorldManager.h>

#include "ScratchDir.h"
#include <zv/testing/TestEngine.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace zv;

namespace {

// Records the step numbers it is sent and ends the run at the step it is told.
class StepRecorder : public Object {
public:
  // Step numbers start at 1, so a lastStep such as -1 is never reached and something else has to
  // end the run; the signal test depends on this.
  explicit StepRecorder(int lastStep) : stopAt(lastStep) { setSolidness(SPECTRAL); }

  // The type is checked before the cast because only a step event holds a step count. A step
  // returns 1, anything else 0.
  int eventHandler(const Event &event) override {
    if (event.getType() != STEP_EVENT)
      return 0;
    const int count = static_cast<const EventStep &>(event).getStepCount();
    // The number is stored before it is compared, so the step that ends the run is also in the
    // list. The test is for equality: a stopAt that the count has already passed would not end the
    // run.
    steps.push_back(count);
    if (count == stopAt)
      GameManager::getInstance().setGameOver(true);
    return 1;
  }

  int stopAt;
  std::vector<int> steps;
};

// Counts the lines equal to the whole text, level word included, reading the log afresh on each
// call. Tests that read it while the engine is still up turn flushing on first.
int countLines(const std::string &text) {
  const std::vector<std::string> lines = readLogMessages();
  return static_cast<int>(std::count(lines.begin(), lines.end(), text));
}

GameManager &game() {
  return GameManager::getInstance();
}

TEST(GameLoopTest, StepsCountFromOneWithoutGapsAndAgainInEveryRun) {
  TestEngine engine;
  StepRecorder *recorder = new StepRecorder(4);
  game().run();
  EXPECT_EQ(recorder->steps, (std::vector<int>{1, 2, 3, 4}));

  // The first run leaves game over set, so it must be cleared before a second run can make a pass.
  // The step count starts again from 1, while the scripted input goes on counting its passes: 4 +
  // 2 = 6.
  recorder->steps.clear();
  recorder->stopAt = 2;
  game().setGameOver(false);
  game().run();
  EXPECT_EQ(recorder->steps, (std::vector<int>{1, 2}));
  EXPECT_EQ(engine.input().getPasses(), 6);
}

TEST(GameLoopTest, ASignalToEndEndsThisRunAfterItsNextPassAndEveryLaterRunAtOnce) {
  TestEngine engine;
  LogManager::getInstance().setFlush(true);
  StepRecorder *recorder = new StepRecorder(-1);
  // The script is called while a pass reads its input. The signal set in pass 3 lets that pass
  // finish, and pass 4 still takes its step before the run ends, hence four steps and four frames.
  engine.input().setScript([&](int pass) {
    if (pass == 3)
      engine.platform().setStopSignal(15);
  });
  game().run();
  // The pass in which it came is not cut short; the next one is the last, like a close.
  EXPECT_EQ(recorder->steps, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(engine.surface().getFramesShown(), 4);

  // Clearing game over does not clear the signal, which the platform still reports. The second run
  // therefore makes one pass and stops, and the log still has a single line about the signal after
  // both runs.
  recorder->steps.clear();
  game().setGameOver(false);
  game().run();
  EXPECT_EQ(recorder->steps, (std::vector<int>{1}));
  EXPECT_EQ(countLines("INFO  GameManager::run() Signal 15 received: the game ends"), 1);
}

TEST(GameLoopTest, RunWithGameOverAlreadySetMakesNoPass) {
  TestEngine engine;
  // Were a pass made after all, this recorder would end the run at step 1, so a broken loop shows
  // up as a failed expectation and not as a test that hangs.
  StepRecorder *recorder = new StepRecorder(1);
  game().setGameOver(true);
  game().run();
  EXPECT_TRUE(recorder->steps.empty());
  EXPECT_EQ(engine.input().getPasses(), 0);
  EXPECT_EQ(engine.surface().getFramesShown(), 0);
  EXPECT_TRUE(engine.platform().getSleeps().empty());
}

TEST(GameLoopTest, EachPassSleepsOutTheRestOfItsLengthOrReportsTheOverrun) {
  struct Case {
    long long passMilliseconds;
    std::vector<long> sleeps;
    std::string warning; // empty: none
  };
  // The sleep is 33 less the time the pass took: 33 - 10 = 23, and 33 - 32 = 1. A pass of exactly
  // 33 has nothing left to sleep and already counts as an overrun, so it warns just as 50 does.
  const std::vector<Case> cases = {
      {0, {33, 33, 33}, ""},
      {10, {23, 23, 23}, ""},
      {32, {1, 1, 1}, ""},
      {33, {}, "WARN  Game loop took 33 milliseconds."},
      {50, {}, "WARN  Game loop took 50 milliseconds."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.passMilliseconds);
    // Each row gets its own engine, so the sleeps compared below come from that row's three passes
    // alone.
    TestEngine engine;
    LogManager::getInstance().setFlush(true);
    new StepRecorder(3);
    // The loop reads the clock at the start and at the end of a pass.
    engine.platform().setTickPerReading(c.passMilliseconds);
    game().run();
    EXPECT_EQ(engine.platform().getSleeps(), c.sleeps);
    const std::vector<std::string> lines = readLogMessages();
    // Counts overrun warnings by how the line begins, whatever duration it names. With the exact
    // count below, this shows that there are three warnings and that all three give the expected
    // number.
    const auto overruns = std::count_if(lines.begin(), lines.end(), [](const std::string &line) {
      return line.rfind("WARN  Game loop took", 0) == 0;
    });
    EXPECT_EQ(overruns, c.warning.empty() ? 0 : 3);
    if (!c.warning.empty()) {
      EXPECT_EQ(countLines(c.warning), 3);
    }
  }
}

// Ends the game while it handles the step, with a velocity and a picture.
class Quitter : public Object {
public:
  // Acts on the first step it hears without looking at its number, so the run has one pass.
  int eventHandler(const Event &event) override {
    if (event.getType() == STEP_EVENT)
      GameManager::getInstance().setGameOver(true);
    return 0;
  }
};

TEST(GameLoopTest, GameOverSetDuringTheStepStillMovesDrawsAndShowsThatPass) {
  TestEngine engine;
  Sprite sprite(1);
  sprite.setWidth(1);
  sprite.setHeight(1);
  ASSERT_EQ(sprite.addFrame(Frame(1, 1, "@")), 0);
  Quitter *quitter = new Quitter;
  quitter->setSprite(&sprite);
  quitter->setPosition(Vector(5, 5));
  quitter->setDirection(Vector(1, 0));
  quitter->setSpeed(1);

  // The one pass moves the object by its speed of 1, from (5, 5) to (6, 5). Finding the character
  // at the new cell and a blank at the old one shows that the frame is drawn after the move.
  game().run();
  EXPECT_EQ(engine.input().getPasses(), 1);
  EXPECT_EQ(quitter->getPosition(), Vector(6, 5));
  EXPECT_EQ(engine.surface().getFramesShown(), 1);
  EXPECT_EQ(engine.surface().cell(6, 5).character, '@');
  EXPECT_EQ(engine.surface().cell(5, 5).character, ' ');
  EXPECT_EQ(engine.platform().getSleeps(), (std::vector<long>{33}));
}

// Paused passes still read input, draw and show their frame, but send no step and move
// nothing; the steps go on from the number they stood at.
TEST(GameLoopTest, APausedPassDrawsButNeitherStepsNorMovesAndTheStepsResumeInTurn) {
  TestEngine engine;
  Sprite sprite(1);
  sprite.setWidth(1);
  sprite.setHeight(1);
  ASSERT_EQ(sprite.addFrame(Frame(1, 1, "@")), 0);
  StepRecorder *recorder = new StepRecorder(5);
  recorder->setSprite(&sprite);
  recorder->setPosition(Vector(5, 5));
  recorder->setDirection(Vector(1, 0));
  recorder->setSpeed(1);
  std::vector<float> xs; // where the object stands as each pass begins
  // The script runs before the pass takes its step, so each x is the position left by the pass
  // before. Pausing in pass 3 stops that same pass from stepping, and resuming in pass 6 lets that
  // one step again.
  engine.input().setScript([&](int pass) {
    xs.push_back(recorder->getPosition().x);
    if (pass == 3 || pass == 6)
      game().setPaused(pass == 3);
  });

  game().run();

  // Passes 1, 2, 6, 7 and 8 take the five steps; 3, 4 and 5 are paused, so x stays at 7 as passes
  // 3 to 6 begin. The last pass moves the object from 9 to 10, where it is drawn.
  EXPECT_EQ(recorder->steps, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(xs, (std::vector<float>{5, 6, 7, 7, 7, 7, 8, 9}));
  EXPECT_EQ(engine.input().getPasses(), 8);
  EXPECT_EQ(engine.surface().getFramesShown(), 8);
  EXPECT_EQ(engine.surface().cell(10, 5).character, '@');
}

// At two steps a pass the world goes twice as fast: each pass reads the input once, takes
// two numbered steps with an update after each, and draws once; a pause takes both, and
// a step that ends the game is the last.
TEST(GameLoopTest, TwoStepsAPassStepAndMoveTwiceAndDrawOnce) {
  TestEngine engine;
  Sprite sprite(1);
  sprite.setWidth(1);
  sprite.setHeight(1);
  ASSERT_EQ(sprite.addFrame(Frame(1, 1, "@")), 0);
  StepRecorder *recorder = new StepRecorder(10);
  recorder->setSprite(&sprite);
  recorder->setPosition(Vector(5, 5));
  recorder->setDirection(Vector(1, 0));
  recorder->setSpeed(1);
  std::vector<float> xs; // where the object stands as each pass begins
  // A change made here applies to the pass being read. Pass 1 takes step 1; pass 2 takes 2 and 3;
  // pass 3 takes 4 and 5; pass 4 is paused; pass 5 takes 6 and 7; pass 6 takes 8 and 9.
  engine.input().setScript([&](int pass) {
    xs.push_back(recorder->getPosition().x);
    if (pass == 2)
      game().setStepsPerPass(2);
    if (pass == 4 || pass == 5)
      game().setPaused(pass == 4);
    if (pass == 7)
      game().setStepsPerPass(0);
  });

  game().run();

  EXPECT_EQ(recorder->steps, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(xs, (std::vector<float>{5, 6, 8, 10, 10, 12, 14}));
  // Pass 7 begins at 14 and would take two steps, but step 10 sets game over. Its update still
  // runs, giving 15, and the second step is left out.
  EXPECT_EQ(recorder->getPosition().x, 15);
  EXPECT_EQ(game().getStepsPerPass(), 2) << "a count below 1 changes nothing";
  EXPECT_EQ(game().getStepCount(), 10);
  EXPECT_EQ(engine.input().getPasses(), 7);
  EXPECT_EQ(engine.surface().getFramesShown(), 7);
  EXPECT_EQ(engine.surface().cell(15, 5).character, '@');
  // The sleep fills each pass to its length, whatever it held.
  EXPECT_EQ(engine.platform().getSleeps(), std::vector<long>(7, 33));
}

TEST(GameLoopTest, StartUpResumesAPausedGameAtOneStepAPass) {
  // Both settings are made before the engine exists, on the one GameManager that outlives each
  // test's engine. Start-up has to reset them, or one test's pause would carry over into the next.
  game().setPaused(true);
  game().setStepsPerPass(2);
  TestEngine engine;
  EXPECT_FALSE(game().isPaused());
  EXPECT_EQ(game().getStepsPerPass(), 1);
}

TEST(GameLoopTest, StartUpStartsEveryManagerAndFitsWorldAndViewToTheWindow) {
  // The last option, false, leaves start-up to the test, which can arrange state beforehand and
  // check the result of startUp().
  TestEngine engine(TestEngine::Options{960, 600, "", {}, false});
  // Set beforehand so that the check below proves start-up clears it.
  game().setGameOver(true);
  ASSERT_EQ(game().startUp(engine.takeSettings()), 0);
  EXPECT_TRUE(game().isStarted());
  EXPECT_FALSE(game().getGameOver());
  for (Manager *manager : std::vector<Manager *>{
           &LogManager::getInstance(), &WorldManager::getInstance(), &DisplayManager::getInstance(),
           &InputManager::getInstance(), &ResourceManager::getInstance()})
    EXPECT_TRUE(manager->isStarted()) << manager->getType();
  EXPECT_EQ(GameManager::getInstance().getType(), "GameManager");
  EXPECT_EQ(LogManager::getInstance().getType(), "LogManager");
  EXPECT_EQ(WorldManager::getInstance().getType(), "WorldManager");
  EXPECT_EQ(DisplayManager::getInstance().getType(), "DisplayManager");
  EXPECT_EQ(InputManager::getInstance().getType(), "InputManager");
  // The resource manager keeps the type every manager starts with.
  EXPECT_EQ(ResourceManager::getInstance().getType(), "Manager");
  for (const Box &box :
       {WorldManager::getInstance().getBoundary(), WorldManager::getInstance().getView()}) {
    // A window of 960 x 600 pixels holds 64 columns of 15 pixels and 24 rows of 25.
    EXPECT_EQ(box.corner, Vector(0, 0));
    EXPECT_EQ(box.farCorner, Vector(64, 24));
  }
}

TEST(GameLoopTest, TheTimerResolutionIsHeldFromStartUpToTheFirstShutDown) {
  TestEngine engine(TestEngine::Options{960, 600, "", {}, false});
  ManualPlatform &platform = engine.platform();
  ASSERT_EQ(game().startUp(engine.takeSettings()), 0);
  EXPECT_EQ(platform.getResolutionRequests(), 1);
  EXPECT_EQ(platform.getResolutionReleases(), 0);
  new StepRecorder(2);
  game().run();
  // The end of a run is not a shut-down: the resolution stays held so that the game can run again.
  EXPECT_EQ(platform.getResolutionReleases(), 0);

  game().shutDown();
  EXPECT_EQ(platform.getResolutionReleases(), 1);
  EXPECT_FALSE(game().isStarted());
  // Game over stays set, so a later run makes no pass.
  EXPECT_TRUE(game().getGameOver());
  const int passes = engine.input().getPasses();
  game().run();
  EXPECT_EQ(engine.input().getPasses(), passes);

  // A second shut-down must not release again; requests and releases have to stay paired at one
  // each.
  game().shutDown();
  EXPECT_EQ(platform.getResolutionRequests(), 1);
  EXPECT_EQ(platform.getResolutionReleases(), 1);
}

// One way for start-up to fail. arrange is applied to the engine before startUp() is called, and
// the two flags say which managers are still up after the failure, before any shut-down.
struct StartFailure {
  std::string name;
  std::function<void(TestEngine &)> arrange;
  std::string message; // empty: the log itself failed, so nothing is written
  bool logStarted;
  bool worldStarted;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StartFailure. Without it a failing case would be printed as raw bytes.
void PrintTo(const StartFailure &failure, std::ostream *out) {
  *out << failure.name;
}

class GameStartFailureTest : public ::testing::TestWithParam<StartFailure> {};

TEST_P(GameStartFailureTest, StopsAtTheFirstFailureAndShutsDownSafely) {
  const StartFailure &failure = GetParam();
  TestEngine engine(TestEngine::Options{960, 600, "", {}, false});
  failure.arrange(engine);

  EXPECT_EQ(game().startUp(engine.takeSettings()), -1);
  EXPECT_FALSE(game().isStarted());
  // A failed start-up does not undo what it had started: the log and the world stay up when the
  // display fails, and shutDown() below is what stops them.
  EXPECT_EQ(LogManager::getInstance().isStarted(), failure.logStarted);
  EXPECT_EQ(WorldManager::getInstance().isStarted(), failure.worldStarted);
  EXPECT_FALSE(DisplayManager::getInstance().isStarted());
  EXPECT_FALSE(InputManager::getInstance().isStarted());
  EXPECT_FALSE(ResourceManager::getInstance().isStarted());
  EXPECT_EQ(engine.platform().getResolutionRequests(), 0);

  // Called twice on a game that never fully started. Neither call may release a timer resolution
  // that was not requested, and afterwards writing to the log returns 0.
  game().shutDown();
  game().shutDown();
  for (Manager *manager : std::vector<Manager *>{
           &LogManager::getInstance(), &WorldManager::getInstance(), &DisplayManager::getInstance(),
           &InputManager::getInstance(), &ResourceManager::getInstance()})
    EXPECT_FALSE(manager->isStarted()) << manager->getType();
  EXPECT_EQ(engine.platform().getResolutionReleases(), 0);
  EXPECT_EQ(LogManager::getInstance().writeLog("INFO  after the end"), 0);
  // In the case without a message a directory stands under the log's name, so the check is for a
  // regular file, not for mere existence.
  if (failure.message.empty())
    EXPECT_FALSE(std::filesystem::is_regular_file(LOGFILE_NAME));
  else
    EXPECT_EQ(countLines(failure.message), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, GameStartFailureTest,
    ::testing::Values(
        StartFailure{"LogCannotBeOpened",
                     [](TestEngine &) { std::filesystem::create_directory(LOGFILE_NAME); }, "",
                     false, false},
        StartFailure{"NoDisplay",
                     [](TestEngine &engine) { engine.platform().setDisplayAvailable(false); },
                     "Error  DisplayWindow::StartUp(): Could not create winodw", true, true},
        StartFailure{"WindowCannotBeCreated",
                     [](TestEngine &engine) { engine.surface().setOpenFails(true); },
                     "Error  DisplayWindow::StartUp(): Could not create winodw", true, true}),
    [](const ::testing::TestParamInfo<StartFailure> &failure) { return failure.param.name; });

// Only the log is started, so that the refusal can be written down. It is shut down before the
// file is read, and the list must hold that one line and nothing else.
TEST(GameLoopTest, TheInputManagerNeedsAStartedDisplay) {
  TestEngine engine(TestEngine::Options{960, 600, "", {}, false});
  ASSERT_EQ(LogManager::getInstance().startUp(), 0);
  EXPECT_EQ(InputManager::getInstance().startUp(), -1);
  EXPECT_FALSE(InputManager::getInstance().isStarted());
  LogManager::getInstance().shutDown();
  EXPECT_EQ(readLogMessages(), (std::vector<std::string>{
                                   "ERROR  InputManager::startUp() display manager not started"}));
}

} // namespace

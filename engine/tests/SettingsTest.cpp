// The settings a game starts the engine with: today's values by default, each one
// honoured when it is given, a window of its own size, and what the start-up says of a
// setting it cannot use.

#include <zv/DisplayManager.h>
#include <zv/GameManager.h>
#include <zv/LogManager.h>
#include <zv/Object.h>
#include <zv/Settings.h>
#include <zv/testing/TestEngine.h>

#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <zv/Random.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace zv;

namespace {

// The memory window, noting how it was opened and which font it was asked for.
class NotingSurface : public MemorySurface {
public:
  // The note is taken before the base class is called, so a request to open counts even when the
  // base refuses it. The figures are character cells, not pixels.
  bool open(int across, int down, const std::string &windowTitle) override {
    opened.push_back("borderless " + std::to_string(across) + " x " + std::to_string(down));
    return MemorySurface::open(across, down, windowTitle);
  }
  // Hands on to the plain open(), so the pixel size lives only in the noted text and the memory
  // window is the same as a borderless one of that many cells.
  bool openWindowed(int across, int down, int width, int height,
                    const std::string &windowTitle) override {
    opened.push_back("windowed " + std::to_string(across) + " x " + std::to_string(down) + " in " +
                     std::to_string(width) + " x " + std::to_string(height));
    return MemorySurface::open(across, down, windowTitle);
  }
  // Answers true without looking for the file, so a test may name a font that does not exist, such
  // as "dodge.ttf".
  bool loadFont(const std::string &fileName) override {
    font = fileName;
    return true;
  }

  // One entry for each request, in the order they came. An empty list therefore proves that no
  // window was even asked for.
  std::vector<std::string> opened;
  std::string font;
};

// Ends the run at the third step.
class ThreeSteps : public Object {
public:
  int eventHandler(const Event &event) override {
    // The type is tested first, so other events leave the count alone. The pass that ends the run
    // still sleeps, which is why the tests below expect three sleeps and not two.
    if (event.getType() == STEP_EVENT && ++steps == 3)
      GameManager::getInstance().setGameOver(true);
    return 0;
  }
  int steps = 0;
};

// The messages of a log file, time stamps cut off.
std::vector<std::string> messagesOf(const std::string &fileName) {
  std::vector<std::string> lines;
  std::ifstream in(fileName);
  std::string line;
  // A line of fewer than 10 characters is kept whole, because substr(10) would throw on it.
  while (std::getline(in, line))
    lines.push_back(line.size() >= 10 ? line.substr(10) : line);
  return lines;
}

// Compares whole lines, so a message with anything before or after it does not count as found.
bool contains(const std::vector<std::string> &lines, const std::string &line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The engine not yet started, with a noting window in place of the memory one.
class SettingsTest : public ::testing::Test {
protected:
  SettingsTest() : engine(TestEngine::Options{1920, 1080, "", {}, false}) {
    // Taken out here so that a test can change them before it calls start().
    settings = engine.takeSettings();
    auto noting = std::make_unique<NotingSurface>();
    // The plain pointer is kept before the move gives the surface away. It owns nothing and is
    // good only while the engine holds the surface, so the tests read it before they shut down.
    screen = noting.get();
    settings.surface = std::move(noting);
  }
  // Runs before the members are destroyed, so the engine stops while its test double still exists.
  // A test that has shut down by itself to read the log gets a second call here.
  ~SettingsTest() override { GameManager::getInstance().shutDown(); }

  // Moves the settings away: call it once in a test, after the last change to them.
  int start() { return GameManager::getInstance().startUp(std::move(settings)); }

  TestEngine engine;
  Settings settings;
  NotingSurface *screen = nullptr;
};

TEST(SettingsDefaults, AreTheEnginesOwnValues) {
  const Settings settings;
  EXPECT_EQ(settings.logFile, "zorvan.log");
  EXPECT_EQ(settings.title, "Zorvan");
  EXPECT_EQ(settings.fontFile, "zv-font.ttf");
  EXPECT_EQ(settings.passMilliseconds, 33);
  EXPECT_FALSE(settings.windowed.has_value());
  EXPECT_EQ(settings.platform, nullptr);
  EXPECT_EQ(settings.surface, nullptr);
  EXPECT_EQ(settings.input, nullptr);
  EXPECT_FALSE(settings.seed.has_value());
}

TEST_F(SettingsTest, TheRandomGeneratorTakesTheSettingsSeedOrElseTheCalendarTime) {
  // Set before the start, since that is when the seed is taken from the clock.
  engine.platform().setCalendarSeconds(1'700'000'000);
  ASSERT_EQ(start(), 0);
  EXPECT_EQ(GameManager::getInstance().getRandom().getSeed(), 1'700'000'000u);
  // The manager is one for the whole process, so the first run has to end before the second set of
  // settings can start it.
  GameManager::getInstance().shutDown();

  TestEngine again(TestEngine::Options{1920, 1080, "", {}, false});
  Settings seeded = again.takeSettings();
  seeded.seed = 42;
  ASSERT_EQ(GameManager::getInstance().startUp(std::move(seeded)), 0);
  Random &random = GameManager::getInstance().getRandom();
  EXPECT_EQ(random.getSeed(), 42u);
  const std::uint32_t first = random.next();
  // Seeding again with 42 goes back to the start of the sequence. The number drawn must equal the
  // first one, which also shows that the start-up itself had drawn none.
  random.seed(42);
  EXPECT_EQ(random.next(), first);
}

// A recorded game is played again elsewhere from its seed alone, so the sequence of a
// seed is fixed for good, whatever the platform or the C library.
TEST(RandomSequence, IsTheSameEverywhere) {
  Random random;
  random.seed(0);
  EXPECT_EQ(random.next(), 0xE220A839u);
  EXPECT_EQ(random.next(), 0x6E789E6Au);
  random.seed(42);
  // Fixes how a bounded number comes from the raw one: the remainder. 0xBDD73226 ends in the digit
  // 6, so the result is 6 % 4 = 2.
  EXPECT_EQ(random.below(4), static_cast<int>(0xBDD73226u % 4));
}

TEST_F(SettingsTest, TheDefaultsOpenTheDesktopsBorderlessWindow) {
  ASSERT_EQ(start(), 0);
  // The figures fit cells of 15 x 25 pixels, rounded down: 1920 / 15 = 128, and 1080 / 25 = 43.2
  // gives 43.
  EXPECT_EQ(screen->opened, (std::vector<std::string>{"borderless 128 x 43"}));
  EXPECT_EQ(screen->getTitle(), "Zorvan");
  EXPECT_EQ(screen->font, "zv-font.ttf");
  // Each pass sleeps out the rest of its 33 ms; the manual clock stands still meanwhile.
  new ThreeSteps;
  GameManager::getInstance().run();
  EXPECT_EQ(engine.platform().getSleeps(), (std::vector<long>{33, 33, 33}));
  GameManager::getInstance().shutDown();
  EXPECT_TRUE(
      contains(readLogMessages(), "INFO  DisplayManger::DisplayManger(): Window size: 1920, 1080"));
}

TEST_F(SettingsTest, EveryNameAndThePassLengthAreTheGamesOwn) {
  settings.logFile = "dodge.log";
  settings.title = "Dodge";
  settings.fontFile = "dodge.ttf";
  settings.passMilliseconds = 20;
  ASSERT_EQ(start(), 0);
  LogManager::getInstance().writeLog("INFO  dodging");
  EXPECT_EQ(screen->getTitle(), "Dodge");
  EXPECT_EQ(screen->font, "dodge.ttf");
  // Creating the object is enough for it to receive the step events, so the test keeps no pointer
  // to it.
  new ThreeSteps;
  GameManager::getInstance().run();
  EXPECT_EQ(engine.platform().getSleeps(), (std::vector<long>{20, 20, 20}));
  GameManager::getInstance().shutDown();
  EXPECT_TRUE(contains(messagesOf("dodge.log"), "INFO  dodging"));
  // good() is false when the file cannot be opened, so this shows that no log of the default name
  // was made beside the chosen one.
  EXPECT_FALSE(std::ifstream("zorvan.log").good());
}

TEST_F(SettingsTest, AWindowOfItsOwnSizeTakesItsCellsFromThatSize) {
  settings.windowed = PixelSize{800, 500};
  ASSERT_EQ(start(), 0);
  const DisplayManager &display = DisplayManager::getInstance();
  // By the same cells as on the desktop, 800 / 15 = 53.3 gives 53 columns and 500 / 25 gives 20
  // rows. The pixel size stays as asked, although 53 columns cover only 795 of the 800.
  EXPECT_EQ(screen->opened, (std::vector<std::string>{"windowed 53 x 20 in 800 x 500"}));
  EXPECT_EQ(display.getHorizontalPixels(), 800);
  EXPECT_EQ(display.getVerticalPixels(), 500);
  EXPECT_EQ(display.getHorizontal(), 53);
  EXPECT_EQ(display.getVertical(), 20);
  GameManager::getInstance().shutDown();
  EXPECT_TRUE(
      contains(readLogMessages(), "INFO  DisplayManger::DisplayManger(): Window size: 800, 500"));
}

// With no desktop there is no window of any size: a window of its own size is refused
// as the borderless one is, and measures nothing.
TEST_F(SettingsTest, AWindowOfItsOwnSizeNeedsADesktopToo) {
  engine.platform().setDisplayAvailable(false);
  settings.windowed = PixelSize{800, 500};
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(start(), -1);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(screen->opened.empty());
  // Zero and not the 800 asked for: a refused window must not leave its wished size behind as if
  // it had been measured.
  EXPECT_EQ(DisplayManager::getInstance().getHorizontalPixels(), 0);
  EXPECT_EQ(DisplayManager::getInstance().getVerticalPixels(), 0);
  EXPECT_NE(said.find("no display answers"), std::string::npos) << said;
  GameManager::getInstance().shutDown();
  // The log can be read even though the start failed, so the reason is found there as well as on
  // the error stream.
  const std::vector<std::string> lines = readLogMessages();
  EXPECT_TRUE(contains(lines, "INFO  DisplayManger::DisplayManger(): Window size: 0, 0"));
  EXPECT_TRUE(contains(lines, "Error  DisplayWindow::StartUp(): Could not create winodw"));
}

TEST_F(SettingsTest, ASettingThatCannotBeUsedFailsTheStartAndSaysWhy) {
  struct Case {
    const char *name;
    int passMilliseconds;
    std::optional<PixelSize> windowed;
    std::string message;
  };
  // Each case spoils one setting and leaves the other usable, so the message can come only from
  // the spoilt one.
  const std::vector<Case> cases = {
      {"no pass length", 0, std::nullopt,
       "Error  GameManager::startUp(): a pass must last at least 1 millisecond, not 0"},
      {"a negative pass length", -33, std::nullopt,
       "Error  GameManager::startUp(): a pass must last at least 1 millisecond, not -33"},
      {"a window without width", 33, PixelSize{0, 500},
       "Error  DisplayManager::startUp(): a window of 0 x 500 pixels cannot open"},
      {"a window of negative height", 33, PixelSize{800, -1},
       "Error  DisplayManager::startUp(): a window of 800 x -1 pixels cannot open"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew each time, because startUp() takes the settings and their platform and surface
    // away.
    Settings chosen;
    chosen.platform = std::make_unique<ManualPlatform>();
    chosen.surface = std::make_unique<NotingSurface>();
    chosen.passMilliseconds = c.passMilliseconds;
    chosen.windowed = c.windowed;
    EXPECT_EQ(GameManager::getInstance().startUp(std::move(chosen)), -1);
    EXPECT_FALSE(DisplayManager::getInstance().hasWindow());
    EXPECT_FALSE(DisplayManager::getInstance().isStarted());
    // Needed after a failed start too: it ends the log before it is read and leaves the manager
    // ready for the next case.
    GameManager::getInstance().shutDown();
    const std::vector<std::string> lines = readLogMessages();
    // Exactly one, so the fault is neither passed over nor told twice. The four messages differ,
    // so none can be taken for that of another case.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), c.message), 1);
  }
}

} // namespace

// The line under the wave's number: the seconds until the next wave and what it brings,
// against the wave table, as the player reads it on the screen; and its place on screens
// from 800 x 600 to 3840 x 2160.

#include "GameTestKit.h"

#include "Enemy.h"
#include "WaveState.h"
#include "WaveView.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

// The engine as the program entry leaves it before play, on a desktop of this size.
class Desktop {
public:
  Desktop(int width, int height) : engine(sized(width, height)) {
    zv::LogManager::getInstance().setFlush(true);
    kit::world().setBoundary(zv::Box(zv::Vector(0, 0), zv::Vector(500, 500)));
    loadResult = loadResources();
  }
  void pass() { zv::GameManager::getInstance().pass(++step); }
  zv::MemorySurface &screen() { return engine.surface(); }
  int wave() { return kit::all<WaveView>().front()->getValue(); }
  // Every enemy destroyed, as towers would; the world deletes them at its next update.
  static void clearField() {
    for (Enemy *enemy : kit::all<Enemy>())
      enemy->setHealth(0);
  }
  // The rows of the last frame that hold the text.
  std::vector<int> rowsShowing(const std::string &text) {
    std::vector<int> rows;
    for (int y = 0; y < screen().getRows(); ++y)
      if (screen().row(y).find(text) != std::string::npos)
        rows.push_back(y);
    return rows;
  }

  ZorvanEngine engine;
  int step = 0;
  int loadResult = 0;

private:
  static ZorvanEngine::Options sized(int width, int height) {
    ZorvanEngine::Options options;
    options.desktopWidth = width;
    options.desktopHeight = height;
    return options;
  }
};

// While wave n runs, what the next one brings: 2 (n + 1) light, n + 1 medium and
// (n + 1) / 3 heavy enemies with their health at wave n + 1, and wave n's time limit of
// n × 70 + 300 steps, in whole seconds at 33 ms a step.
struct Coming {
  int wave; // the wave running
  const char *line;
};

const Coming COMING[] = {
    {1, "Next wave 2 in 12 s: 4 Light 21 hp, 2 Medium 55 hp"},
    {2, "Next wave 3 in 14 s: 6 Light 28 hp, 3 Medium 74 hp, 1 Heavy 183 hp"},
    {3, "Next wave 4 in 16 s: 8 Light 37 hp, 4 Medium 97 hp, 1 Heavy 239 hp"},
    {4, "Next wave 5 in 19 s: 10 Light 48 hp, 5 Medium 125 hp, 1 Heavy 308 hp"},
    {5, "Next wave 6 in 21 s: 12 Light 61 hp, 6 Medium 159 hp, 2 Heavy 393 hp"},
    {6, "Next wave 7 in 23 s: 14 Light 76 hp, 7 Medium 200 hp, 2 Heavy 498 hp"},
    {7, "Next wave 8 in 26 s: 16 Light 94 hp, 8 Medium 252 hp, 2 Heavy 629 hp"},
    {8, "Next wave 9 in 28 s: 18 Light 117 hp, 9 Medium 316 hp, 3 Heavy 796 hp"},
};

// The line stands on the row under the wave's box, which takes rows 0 to 2.
const int LINE_ROW = 3;

// Waves 1 to 8, each cleared early: the pass that starts a wave shows its whole time
// limit and the wave after it; the frame in which the last enemy goes says the next one
// comes now, and the next pass brings it.
TEST(NextWave, NamesTheWaveTableAndComesAtOnceWhenTheFieldIsClear) {
  Desktop desktop(1920, 1080);
  ASSERT_EQ(desktop.loadResult, 0);
  populateWorld();
  for (const Coming &c : COMING) {
    desktop.pass();
    ASSERT_EQ(desktop.wave(), c.wave);
    EXPECT_EQ(desktop.rowsShowing(c.line), std::vector<int>{LINE_ROW}) << "wave " << c.wave;

    Desktop::clearField();
    desktop.pass();
    ASSERT_EQ(getWaveState().remaining, 0);
    ASSERT_EQ(desktop.wave(), c.wave);
    // "Next wave 2 in 12 s: 4 Light..." becomes "Next wave 2 now: 4 Light...".
    std::string now = c.line;
    now.replace(now.find(" in "), now.find(':') - now.find(" in "), " now");
    EXPECT_EQ(desktop.rowsShowing(now), std::vector<int>{LINE_ROW}) << "wave " << c.wave;
  }
  desktop.pass();
  EXPECT_EQ(desktop.wave(), 9);
}

// With no enemy destroyed, the seconds count down with the steps of the wave's 370, a
// second every 1000 / 33 steps, to 0 in its last 30 steps; wave 2 comes at step 371.
TEST(NextWave, CountsTheWavesOwnTimeDownInWholeSeconds) {
  Desktop desktop(1920, 1080);
  populateWorld();
  const struct {
    int step;
    int seconds;
  } counts[] = {{1, 12}, {7, 12}, {8, 11}, {100, 8}, {340, 1}, {341, 0}, {370, 0}};
  for (const auto &c : counts) {
    while (desktop.step < c.step)
      desktop.pass();
    ASSERT_EQ(desktop.wave(), 1);
    const std::string line = "Next wave 2 in " + std::to_string(c.seconds) + " s: 4 Light 21 hp";
    EXPECT_EQ(desktop.rowsShowing(line), std::vector<int>{LINE_ROW}) << "step " << c.step;
  }
  desktop.pass();
  EXPECT_EQ(desktop.wave(), 2);
  EXPECT_EQ(desktop.rowsShowing("Next wave 3 in 14 s: 6 Light 28 hp").size(), 1u);
}

// The longest line the game can show (every health at the int's limit, three-figure
// counts) keeps inside the window and under the HUD's top boxes, on rows of its own: on a
// narrow screen it takes a second row, and it never reaches the money box.
struct ScreenCase {
  const char *name;
  int width, height;
  int rows; // the line's rows
};

void PrintTo(const ScreenCase &c, std::ostream *os) {
  *os << c.name;
}

class NextWaveOnScreen : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(NextWaveOnScreen, StaysInsideTheWindowAndClearOfTheBoxes) {
  const ScreenCase &c = GetParam();
  Desktop desktop(c.width, c.height);
  // The wave view takes up the count where the wave state stands, so play begins at 80.
  getWaveState().wave = 79;
  populateWorld();
  desktop.pass();
  ASSERT_EQ(desktop.wave(), 80);
  const int last = desktop.screen().getRows() - 1;

  const std::vector<std::string> parts = {"Next wave 81 in 194 s:", "162 Light 2147483647 hp,",
                                          "81 Medium 2147483647 hp,", "27 Heavy 2147483647 hp"};
  std::vector<int> rows;
  for (const std::string &part : parts) {
    const std::vector<int> found = desktop.rowsShowing(part);
    ASSERT_EQ(found.size(), 1u) << part;
    rows.push_back(found[0]);
  }
  EXPECT_EQ(rows.front(), LINE_ROW);
  EXPECT_EQ(rows.back(), LINE_ROW + c.rows - 1);
  // The boxes at the top and the money box at the bottom are whole.
  EXPECT_EQ(desktop.rowsShowing("| Health 10 |"), std::vector<int>{1});
  EXPECT_EQ(desktop.rowsShowing("| Wave 80 |"), std::vector<int>{1});
  // The money box stands clear of the last row, which shows only its characters' tops.
  EXPECT_EQ(desktop.rowsShowing("| Money 200 |"), std::vector<int>{last - 2});
  EXPECT_EQ(desktop.screen().row(2).find("Next"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Screens, NextWaveOnScreen,
                         ::testing::Values(ScreenCase{"At800x600", 800, 600, 2},
                                           ScreenCase{"At1366x768", 1366, 768, 2},
                                           ScreenCase{"At1920x1080", 1920, 1080, 1},
                                           ScreenCase{"At3840x2160", 3840, 2160, 1}),
                         kit::ByName());

} // namespace

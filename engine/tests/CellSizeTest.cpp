// Cells of any size: the grid a window of so many pixels holds for a cell size or a count
// of cells, the pointer's pixels and the testing kit's clicks by cell turned into those
// cells, and the sizes refused.

#include <zv/EventMouse.h>
#include <zv/GameManager.h>
#include <zv/InputManager.h>
#include <zv/LogManager.h>
#include <zv/Object.h>
#include <zv/Settings.h>
#include <zv/WorldManager.h>
#include <zv/testing/TestEngine.h>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

using namespace zv;

namespace {

// The engine on a desktop of so many pixels, with the cells the settings are given.
struct CellEngine {
  CellEngine(int width, int height, CellPixels cell, std::optional<CellCount> cells = {})
      : engine(options(width, height)) {
    Settings settings = engine.takeSettings();
    settings.cellPixels = cell;
    settings.cells = cells;
    started = GameManager::getInstance().startUp(std::move(settings));
  }
  static TestEngine::Options options(int width, int height) {
    TestEngine::Options chosen;
    chosen.desktopWidth = width;
    chosen.desktopHeight = height;
    chosen.startUp = false;
    return chosen;
  }

  TestEngine engine;
  int started = -1;
};

// Where the pointer was last heard, in cells.
class Pointer : public Object {
public:
  Pointer() { setSolidness(SPECTRAL); }
  int eventHandler(const Event &event) override {
    if (event.getType() != MOUSE_EVENT)
      return 0;
    heard.push_back(static_cast<const EventMouse &>(event).getMousePosition());
    return 1;
  }
  std::vector<Vector> heard;
};

std::vector<std::string> logLines() {
  LogManager::getInstance().flushNow();
  std::ifstream in(LOGFILE_NAME);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

bool logHas(const std::string &text) {
  for (const std::string &line : logLines())
    if (line.find(text) != std::string::npos)
      return true;
  return false;
}

} // namespace

// The window holds as many whole cells as fit, each grown to fill it; given a count of
// cells, it is divided into so many. The memory window, the world and the view have the
// same grid.
TEST(CellSize, TheGridComesFromTheCellSize) {
  struct Case {
    const char *name;
    int width, height;
    CellPixels cell;
    std::optional<CellCount> cells;
    int columns, rows;
    float cellWidth, cellHeight;
  };
  const std::vector<Case> cases = {
      {"default at 1080p", 1920, 1080, {}, {}, 128, 43, 15, 25.1163f},
      {"default at 4K", 3840, 2160, {}, {}, 256, 86, 15, 25.1163f},
      {"twice at 4K", 3840, 2160, {30, 50}, {}, 128, 43, 30, 50.2326f},
      {"twice at 1080p", 1920, 1080, {30, 50}, {}, 64, 21, 30, 51.4286f},
      {"one and a half at 1080p", 1920, 1080, {22.5f, 37.5f}, {}, 85, 28, 22.5882f, 38.5714f},
      {"a cell larger than the window", 100, 40, {150, 50}, {}, 1, 1, 100, 40},
      {"forty by twenty cells", 960, 600, {}, CellCount{40, 20}, 40, 20, 24, 30},
      {"cells counted, their size unused", 960, 600, {30, 50}, CellCount{96, 30}, 96, 30, 10, 20},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    CellEngine run(c.width, c.height, c.cell, c.cells);
    ASSERT_EQ(run.started, 0);
    const DisplayManager &display = DisplayManager::getInstance();
    EXPECT_EQ(display.getHorizontal(), c.columns);
    EXPECT_EQ(display.getVertical(), c.rows);
    EXPECT_NEAR(display.getCellSize().x, c.cellWidth, 0.0001);
    EXPECT_NEAR(display.getCellSize().y, c.cellHeight, 0.0001);
    EXPECT_EQ(run.engine.surface().getColumns(), c.columns);
    EXPECT_EQ(run.engine.surface().getRows(), c.rows);
    const Box view = WorldManager::getInstance().getView();
    EXPECT_EQ(view.getWidth(), static_cast<float>(c.columns));
    EXPECT_EQ(view.getHeight(), static_cast<float>(c.rows));
  }
}

// The pointer's pixels land in the cells of each size: a 1800 x 1000 desktop holds 120 x
// 40 cells of 15 x 25 pixels, 60 x 20 of 30 x 50, and 80 x 26 of 22.5 x 38.46.
TEST(CellSize, ThePointerMapsToTheCellsOfEverySize) {
  struct Case {
    const char *name;
    CellPixels cell;
    int x, y;
    float cellX, cellY;
  };
  const std::vector<Case> cases = {
      {"1x", {15, 25}, 45, 125, 3, 5},
      {"1x corner", {15, 25}, 0, 0, 0, 0},
      {"1x last pixel", {15, 25}, 1799, 999, 119.9333f, 39.96f},
      {"2x", {30, 50}, 45, 125, 1.5f, 2.5f},
      {"2x middle", {30, 50}, 900, 500, 30, 10},
      {"2x last pixel", {30, 50}, 1799, 999, 59.9667f, 19.98f},
      {"1.5x", {22.5f, 37.5f}, 45, 125, 2, 3.25f},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    CellEngine run(1800, 1000, c.cell);
    ASSERT_EQ(run.started, 0);
    auto *pointer = new Pointer;
    ScriptedInput &player = run.engine.input();
    player.queuePointerMove(c.x, c.y);
    player.queueButtonPress(LEFT, c.x, c.y);
    InputManager::getInstance().getInput();
    // Moved, clicked, and pressed as it is held in this pass.
    ASSERT_EQ(pointer->heard.size(), 3u);
    for (const Vector &at : pointer->heard) {
      EXPECT_NEAR(at.x, c.cellX, 0.0001);
      EXPECT_NEAR(at.y, c.cellY, 0.0001);
    }
  }
}

// The testing kit's clicks by cell land in the cell asked for at every cell size: the
// first, one inside, and the last of 120 x 40, 60 x 20 and 80 x 26 cells.
TEST(CellSize, AClickByCellLandsInItsCellAtEverySize) {
  struct Case {
    const char *name;
    CellPixels cell;
    int columns, rows;
  };
  const std::vector<Case> cases = {
      {"1x", {15, 25}, 120, 40}, {"2x", {30, 50}, 60, 20}, {"1.5x", {22.5f, 37.5f}, 80, 26}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    CellEngine run(1800, 1000, c.cell);
    ASSERT_EQ(run.started, 0);
    ASSERT_EQ(DisplayManager::getInstance().getHorizontal(), c.columns);
    ASSERT_EQ(DisplayManager::getInstance().getVertical(), c.rows);
    auto *pointer = new Pointer;
    const int cells[][2] = {{0, 0}, {7, 3}, {c.columns - 1, c.rows - 1}};
    for (const auto &at : cells) {
      pointer->heard.clear();
      run.engine.clickCell(at[0], at[1]);
      run.engine.pass();
      // Moved, clicked, and pressed as the tap is held for its pass.
      ASSERT_EQ(pointer->heard.size(), 3u);
      for (const Vector &heard : pointer->heard) {
        EXPECT_EQ(static_cast<int>(std::floor(heard.x)), at[0]);
        EXPECT_EQ(static_cast<int>(std::floor(heard.y)), at[1]);
      }
    }
  }
}

// A game at another cell size says its cells in the log; one at the default does not,
// so its log reads as it always has.
TEST(CellSize, TheLogNamesCellsOfAnotherSize) {
  {
    CellEngine run(3840, 2160, {30, 50});
    ASSERT_EQ(run.started, 0);
    EXPECT_TRUE(logHas("INFO  DisplayManager::startUp(): 128 x 43 cells of 30.00 x 50.23 pixels"));
  }
  CellEngine standard(1920, 1080, {});
  ASSERT_EQ(standard.started, 0);
  EXPECT_FALSE(logHas("cells of"));
}

TEST(CellSize, SizesThatCannotBeDrawnAreRefused) {
  const float nan = std::nanf("");
  const float infinity = INFINITY;
  struct Case {
    CellPixels cell;
    std::optional<CellCount> cells;
    const char *line;
  };
  const std::vector<Case> cases = {
      {{0, 25}, {}, "cells of 0 x 25 pixels cannot be drawn"},
      {{15, 0.5f}, {}, "cells of 15 x 0.5 pixels cannot be drawn"},
      {{-15, 25}, {}, "cells of -15 x 25 pixels cannot be drawn"},
      {{nan, 25}, {}, "cells of nan x 25 pixels cannot be drawn"},
      {{15, infinity}, {}, "cells of 15 x inf pixels cannot be drawn"},
      {{}, CellCount{0, 20}, "a grid of 0 x 20 cells cannot be drawn"},
      {{}, CellCount{40, -1}, "a grid of 40 x -1 cells cannot be drawn"},
      {{}, CellCount{961, 20}, "a grid of 961 x 20 cells does not fit in 960 x 600 pixels"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    CellEngine run(960, 600, c.cell, c.cells);
    EXPECT_EQ(run.started, -1);
    EXPECT_TRUE(logHas(std::string("Error  DisplayManager::startUp(): ") + c.line));
  }
}

// Scripted input by cell: a move, a click and a held button given in window cells are
// heard in those cells at every cell size the desktop makes, because the kit turns them
// into pixels by the display's own cell size when the engine reads them.

#include <zv/DisplayManager.h>
#include <zv/EventMouse.h>
#include <zv/InputManager.h>
#include <zv/Object.h>
#include <zv/testing/TestEngine.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace zv;

namespace {

// The mouse events it is offered, as the action and the cell each was heard in.
class CellListener : public Object {
public:
  CellListener() { setSolidness(SPECTRAL); }

  int eventHandler(const Event &event) override {
    if (!event.isType(MOUSE_EVENT))
      return 0;
    const auto &mouse = static_cast<const EventMouse &>(event);
    const Vector at = mouse.getMousePosition();
    const char *actions[] = {"clicked", "pressed", "moved"};
    heard.push_back(std::string(actions[mouse.getMouseAction()]) + " " +
                    std::to_string(static_cast<int>(std::floor(at.x))) + "," +
                    std::to_string(static_cast<int>(std::floor(at.y))));
    return 1;
  }

  std::vector<std::string> heard;
};

std::string cell(const char *action, int column, int row) {
  return std::string(action) + " " + std::to_string(column) + "," + std::to_string(row);
}

// Desktops whose cells are 15 x 25 pixels, 15.22 x 25.71 (700 / 46, 540 / 21) and
// 15 x 25.12 (1080 / 43): a copied 15 x 25 lands a row or a column short on the last two.
struct Desktop {
  int width, height;
  int columns, rows;
};
const std::vector<Desktop> DESKTOPS = {
    {960, 600, 64, 24}, {700, 540, 46, 21}, {1920, 1080, 128, 43}};

std::string named(const Desktop &desktop) {
  return std::to_string(desktop.width) + " x " + std::to_string(desktop.height);
}

TEST(CellInput, AClickOnACellIsMovedClickedAndPressedThereAtEveryCellSize) {
  for (const Desktop &desktop : DESKTOPS) {
    SCOPED_TRACE(named(desktop));
    TestEngine engine(TestEngine::Options{desktop.width, desktop.height, "", {}, true});
    ASSERT_EQ(DisplayManager::getInstance().getHorizontal(), desktop.columns);
    ASSERT_EQ(DisplayManager::getInstance().getVertical(), desktop.rows);
    CellListener *listener = new CellListener;
    // The first cell, one inside, and the last, whose pixels a constant cell size misses.
    const int cells[][2] = {{0, 0}, {7, 3}, {desktop.columns - 1, desktop.rows - 1}};
    for (const auto &at : cells) {
      SCOPED_TRACE(cell("cell", at[0], at[1]));
      listener->heard.clear();
      engine.clickCell(at[0], at[1], RIGHT);
      engine.pass();
      // A tap: its click is held for the pass, where the pointer went.
      EXPECT_EQ(listener->heard, (std::vector<std::string>{cell("moved", at[0], at[1]),
                                                           cell("clicked", at[0], at[1]),
                                                           cell("pressed", at[0], at[1])}));
    }
  }
}

TEST(CellInput, AButtonHeldWithThePointerOnACellIsPressedThereEveryPass) {
  for (const Desktop &desktop : DESKTOPS) {
    SCOPED_TRACE(named(desktop));
    TestEngine engine(TestEngine::Options{desktop.width, desktop.height, "", {}, true});
    CellListener *listener = new CellListener;
    engine.input().setPointerAtCell(desktop.columns - 2, 5);
    engine.input().holdButton(LEFT);
    engine.passes(2);
    engine.input().setPointerAtCell(1, desktop.rows - 1);
    engine.pass();
    engine.input().releaseButton(LEFT);
    engine.pass();
    EXPECT_EQ(listener->heard, (std::vector<std::string>{cell("pressed", desktop.columns - 2, 5),
                                                         cell("pressed", desktop.columns - 2, 5),
                                                         cell("pressed", 1, desktop.rows - 1)}));
  }
}

TEST(CellInput, CellsAndPixelsMixInTheOrderTheyWereQueued) {
  TestEngine engine(TestEngine::Options{700, 540, "", {}, true});
  CellListener *listener = new CellListener;
  ScriptedInput &input = engine.input();
  input.queuePointerMoveToCell(10, 2);
  input.queuePointerMove(100, 100); // 100 / 15.22 and 100 / 25.71: cell 6, 3
  input.queueButtonPressAtCell(MIDDLE, 45, 20);
  // A pointer placed by pixel after one by cell is where the pixel is.
  input.setPointer(300, 300); // cell 19, 11
  engine.pass();
  EXPECT_EQ(listener->heard,
            (std::vector<std::string>{cell("moved", 10, 2), cell("moved", 6, 3),
                                      cell("clicked", 45, 20), cell("pressed", 19, 11)}));
}

TEST(CellInput, ACellQueuedBeforeTheStartUpTakesTheCellSizeTheEngineStartsWith) {
  TestEngine::Options options{700, 540, "", {}, false};
  TestEngine engine(options);
  engine.clickCell(45, 20);
  ASSERT_EQ(engine.startUp(), 0);
  CellListener *listener = new CellListener;
  engine.pass();
  EXPECT_EQ(listener->heard,
            (std::vector<std::string>{cell("moved", 45, 20), cell("clicked", 45, 20),
                                      cell("pressed", 45, 20)}));
}

TEST(CellInput, ACellsPixelIsItsMiddleByTheDisplaysCellSize) {
  struct Case {
    int width, height;
    int column, row;
    int x, y; // (column + 0.5) and (row + 0.5) cells of width / columns, height / rows
  };
  const std::vector<Case> cases = {
      {960, 600, 0, 0, 7, 12},
      {960, 600, 63, 23, 952, 587},
      {700, 540, 45, 20, 692, 527},
      {1920, 1080, 127, 42, 1912, 1067},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " wide, cell " + cell("", c.column, c.row));
    TestEngine engine(TestEngine::Options{c.width, c.height, "", {}, true});
    int x = -1, y = -1;
    ScriptedInput::pixelOfCell(c.column, c.row, x, y);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
  }
}

} // namespace

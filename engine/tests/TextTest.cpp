// The text object: where each justification puts a string and its frame, as a screen
// text under a scrolled view and as a world text; its box following the string; lines;
// text events by label; and what it refuses.

#include <zv/DisplayManager.h>
#include <zv/EventText.h>
#include <zv/EventView.h>
#include <zv/Text.h>
#include <zv/WorldManager.h>
#include <zv/testing/TestEngine.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace zv;

namespace {

class TextTest : public ::testing::Test {
protected:
  void viewFrom(Vector corner) { world.setView(Box(corner, corner + Vector(64, 24))); }
  // Draws the world and shows the frame.
  void show() {
    world.draw();
    DisplayManager::getInstance().swapBuffers();
  }
  // Rows first to first + count - 1 of the window, columns 8 to 31.
  std::vector<std::string> picture(int first, int count) {
    std::vector<std::string> rows;
    for (int y = first; y < first + count; ++y)
      rows.push_back(engine.surface().row(y).substr(8, 24));
    return rows;
  }

  TestEngine engine; // 64 x 24 cells
  WorldManager &world = WorldManager::getInstance();
};

// "Health" placed against column 20 of row 5, drawn in columns 8 to 31 of rows 4 to 6:
// column 20 is the picture's 13th character.
struct Placing {
  Justification justification;
  bool framed;
  std::vector<std::string> rows;
  Box box;
};
const std::vector<Placing> PLACINGS = {
    {LEFT_JUSTIFIED,
     false,
     {"                        ", //
      "            Health      ", "                        "},
     Box(Vector(-0.5f, -0.5f), Vector(5.5f, 0.5f))},
    {CENTER_JUSTIFIED,
     false,
     {"                        ", //
      "         Health         ", "                        "},
     Box(Vector(-3.5f, -0.5f), Vector(2.5f, 0.5f))},
    {RIGHT_JUSTIFIED,
     false,
     {"                        ", //
      "      Health            ", "                        "},
     Box(Vector(-6.5f, -0.5f), Vector(-0.5f, 0.5f))},
    {LEFT_JUSTIFIED,
     true,
     {"            +--------+  ", //
      "            | Health |  ", "            +--------+  "},
     Box(Vector(-0.5f, -1.5f), Vector(9.5f, 1.5f))},
    {CENTER_JUSTIFIED,
     true,
     {"       +--------+       ", //
      "       | Health |       ", "       +--------+       "},
     Box(Vector(-5.5f, -1.5f), Vector(4.5f, 1.5f))},
    {RIGHT_JUSTIFIED,
     true,
     {"  +--------+            ", //
      "  | Health |            ", "  +--------+            "},
     Box(Vector(-10.5f, -1.5f), Vector(-0.5f, 1.5f))},
};

std::string named(const Placing &placing) {
  const char *names[] = {"left", "centre", "right"};
  return std::string(names[placing.justification]) + (placing.framed ? " framed" : " plain");
}

void expectBox(const Box &box, const Box &expected) {
  EXPECT_FLOAT_EQ(box.corner.x, expected.corner.x);
  EXPECT_FLOAT_EQ(box.corner.y, expected.corner.y);
  EXPECT_FLOAT_EQ(box.farCorner.x, expected.farCorner.x);
  EXPECT_FLOAT_EQ(box.farCorner.y, expected.farCorner.y);
}

TEST_F(TextTest, AScreenTextStandsAtItsWindowCellsWhereverTheViewIs) {
  for (const Placing &placing : PLACINGS) {
    SCOPED_TRACE(named(placing));
    Text *text = new Text("Health", Vector(20, 5));
    text->setJustification(placing.justification);
    text->setFramed(placing.framed);
    text->setColor(YELLOW);
    expectBox(text->getBox(), placing.box);
    // At the world's origin, ten cells on, and far away from the text's own box.
    for (Vector corner : {Vector(0, 0), Vector(10, 0), Vector(300, 200)}) {
      SCOPED_TRACE("view from " + std::to_string(corner.x));
      viewFrom(corner);
      show();
      EXPECT_EQ(picture(4, 3), placing.rows);
      const int first = static_cast<int>(engine.surface().row(5).find_first_not_of(' '));
      EXPECT_EQ(engine.surface().cell(first, 5).color, YELLOW);
    }
    delete text;
  }
}

TEST_F(TextTest, AWorldTextStandsAtItsWorldCellsAndScrollsWithTheWorld) {
  for (const Placing &placing : PLACINGS) {
    SCOPED_TRACE(named(placing));
    Text *text = new Text("Health", Vector(120, 55), WORLD_TEXT);
    text->setJustification(placing.justification);
    text->setFramed(placing.framed);
    expectBox(text->getBox(), placing.box);
    viewFrom(Vector(100, 50));
    show();
    EXPECT_EQ(picture(4, 3), placing.rows);
    // Three cells down the world, the view shows it three rows higher.
    viewFrom(Vector(100, 53));
    show();
    EXPECT_EQ(picture(1, 3), placing.rows);
    // The view at the origin is far from it: nothing of it shows.
    viewFrom(Vector(0, 0));
    show();
    for (int y = 0; y < 24; ++y)
      EXPECT_EQ(engine.surface().row(y), std::string(64, ' ')) << y;
    delete text;
  }
}

TEST_F(TextTest, AWorldTextWhosePositionIsOutOfViewShowsTheCellsThatAreIn) {
  // Right-justified against column 3 past the view's right edge: its first three
  // characters are the view's last three columns.
  viewFrom(Vector(100, 50));
  Text *text = new Text("Health", Vector(167, 60), WORLD_TEXT);
  text->setJustification(RIGHT_JUSTIFIED);
  show();
  EXPECT_EQ(engine.surface().row(10).substr(58), "   Hea");
}

TEST_F(TextTest, LinesStandUnderTheFirstEachPlacedAmongTheOthers) {
  struct Case {
    Justification justification;
    bool framed;
    std::vector<std::string> rows; // rows 4 to 7, columns 8 to 31; column 20 is the 13th
  };
  const std::vector<Case> cases = {
      {RIGHT_JUSTIFIED,
       false,
       {"                        ", //
        "          Go            ", "      Health            ", "                        "}},
      {CENTER_JUSTIFIED,
       true,
       {"       +--------+       ", //
        "       |   Go   |       ", "       | Health |       ", "       +--------+       "}},
      {LEFT_JUSTIFIED,
       false,
       {"                        ", //
        "            Go          ", "            Health      ", "                        "}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.justification) + (c.framed ? " framed" : " plain"));
    Text *text = new Text("Go\nHealth", Vector(20, 5));
    text->setJustification(c.justification);
    text->setFramed(c.framed);
    show();
    EXPECT_EQ(picture(4, 4), c.rows);
    delete text;
  }
}

TEST_F(TextTest, ANewTextIsAPlainLeftWhiteSpectralScreenTextOnTop) {
  Text *text = new Text;
  EXPECT_EQ(text->getType(), "Text");
  EXPECT_EQ(text->getText(), "");
  EXPECT_EQ(text->getJustification(), LEFT_JUSTIFIED);
  EXPECT_EQ(text->getSpace(), SCREEN_TEXT);
  EXPECT_TRUE(text->isDrawnAnywhere());
  EXPECT_FALSE(text->isFramed());
  EXPECT_EQ(text->getColor(), WHITE);
  EXPECT_EQ(text->getLabel(), "");
  EXPECT_EQ(text->getAltitude(), MAX_ALTITUDE);
  EXPECT_EQ(text->getSolidness(), SPECTRAL);
  // An empty frame is still a frame: "+--+" over "|  |".
  text->setFramed(true);
  show();
  EXPECT_EQ(engine.surface().row(0).substr(0, 5), "|  | ");
  EXPECT_EQ(engine.surface().row(1).substr(0, 5), "+--+ ");
}

TEST_F(TextTest, ATextAndItsFrameTakeATrueColourOverTheirBackgroundColour) {
  const CellColor orange(255, 136, 0), navy(16, 32, 58);
  Text *text = new Text;
  EXPECT_TRUE(text->getBackgroundColor() == CellColor(BLACK));
  text->setText("Hi");
  text->setPosition(Vector(10, 5));
  text->setFramed(true);
  text->setColor(orange);
  text->setBackgroundColor(navy);
  show();
  // The frame from column 10 to 15 of rows 4 to 6, the string at columns 12 and 13.
  for (const auto &[x, y] :
       {std::pair{12, 5}, std::pair{13, 5}, std::pair{10, 4}, std::pair{15, 6}}) {
    SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
    const MemorySurface::Cell cell = engine.surface().cell(x, y);
    EXPECT_NE(cell.character, ' ');
    EXPECT_TRUE(cell.trueColor == orange);
    EXPECT_TRUE(cell.background == navy);
  }
  // Without a background, the cells under it keep theirs.
  text->setBackground(false);
  show();
  EXPECT_TRUE(engine.surface().cell(12, 5).trueColor == orange);
  EXPECT_TRUE(engine.surface().cell(12, 5).background == CellColor(BLACK));
}

TEST_F(TextTest, ACallOrATextEventOfItsLabelChangesTheStringAndTheBox) {
  Text *score = new Text("Score 0", Vector(2, 3));
  score->setLabel("score");
  Text *unlabelled = new Text("Lives 3", Vector(2, 6));
  show();
  EXPECT_EQ(engine.surface().row(3).substr(0, 12), "  Score 0   ");

  score->setText("Score 12");
  expectBox(score->getBox(), Box(Vector(-0.5f, -0.5f), Vector(7.5f, 0.5f)));
  show();
  EXPECT_EQ(engine.surface().row(3).substr(0, 12), "  Score 12  ");

  // Only the exact label; a view event of the same label is a number, not a string; a
  // text with no label hears no text event, not even one of no label.
  EventText other("scores", "Score 99");
  EventView number("score", 5);
  EventText none("", "Lives 0");
  EXPECT_EQ(score->eventHandler(other), 0);
  EXPECT_EQ(score->eventHandler(number), 0);
  EXPECT_EQ(unlabelled->eventHandler(none), 0);
  EventText change("score", "Score 7 (best)");
  world.onEvent(change);
  show();
  EXPECT_EQ(score->getText(), "Score 7 (best)");
  EXPECT_EQ(engine.surface().row(3).substr(0, 18), "  Score 7 (best)  ");
  EXPECT_EQ(engine.surface().row(6).substr(0, 12), "  Lives 3   ");
  expectBox(score->getBox(), Box(Vector(-0.5f, -0.5f), Vector(13.5f, 0.5f)));
}

TEST_F(TextTest, ValuesOutsideTheirEnumsChangeNothing) {
  Text *text = new Text("Wave", Vector(30, 2), WORLD_TEXT);
  text->setJustification(CENTER_JUSTIFIED);
  text->setJustification(static_cast<Justification>(3));
  text->setSpace(static_cast<TextSpace>(-1));
  EXPECT_EQ(text->getJustification(), CENTER_JUSTIFIED);
  EXPECT_EQ(text->getSpace(), WORLD_TEXT);
  EXPECT_FALSE(text->isDrawnAnywhere());
  text->setSpace(SCREEN_TEXT);
  EXPECT_TRUE(text->isDrawnAnywhere());
  EXPECT_EQ(text->getPosition(), Vector(30, 2));
}

} // namespace

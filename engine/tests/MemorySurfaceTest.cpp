// The memory window: the frame it was handed kept whole, and read back as rows of whole
// cells, the last character drawn in a cell showing, as the player would see it.

#include <zv/CellFrame.h>
#include <zv/headless/MemorySurface.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zv;

namespace {

// Adds the cells in list order, and that order matters: where two cells of a case fall on the same
// place, the later one is drawn over the earlier.
CellFrame frameOf(const std::vector<CellFrame::Cell> &cells) {
  CellFrame frame;
  for (const CellFrame::Cell &cell : cells)
    frame.add(cell);
  return frame;
}

// In each cell the fourth value is the character's colour, and the flag after it is true when the
// cell is drawn without a background.
TEST(MemorySurface, ReadsAFrameAsRowsOfWholeCells) {
  struct Case {
    std::string name;
    std::vector<CellFrame::Cell> cells;
    std::string top, bottom; // the two rows of a window of 5 x 2 cells
    // Cell (1, 0) in the surface's terms. A blank painted with its background leaves its own
    // colour here, and a cell never drawn reads BLACK.
    Color second;            // the colour of the top row's second cell
  };
  // Positions are cut down to whole cells, not rounded: (3.99, 1.5) lands in column 3 of row 1.
  // Below zero that must not happen, since -0.5 cut towards zero would show in column 0, where the
  // last case expects nothing.
  const std::vector<Case> cases = {
      {"one cell", {{1, 0, 'a', RED, false}}, " a   ", "     ", RED},
      {"a half cell across, in the cell of its left half",
       {{1.5f, 0, 'a', RED, false}, {3.99f, 1.5f, 'b', GREEN, false}},
       " a   ",
       "   b ",
       RED},
      {"the last of two in a cell",
       {{1, 0, 'a', RED, false}, {1, 0, 'b', GREEN, true}},
       " b   ",
       "     ",
       GREEN},
      {"a blank over it, without a background, leaves it",
       {{1, 0, 'a', RED, false}, {1, 0, ' ', GREEN, true}},
       " a   ",
       "     ",
       RED},
      {"a blank with a background paints it out",
       {{1, 0, 'a', RED, false}, {1, 0, ' ', GREEN, false}},
       "     ",
       "     ",
       GREEN},
      {"cells outside the window, none",
       {{-0.5f, 0, 'a', RED, false},
        {5, 0, 'b', RED, false},
        {0, 2, 'c', RED, false},
        {0, -1, 'd', RED, false}},
       "     ",
       "     ",
       BLACK},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    MemorySurface surface;
    ASSERT_TRUE(surface.open(5, 2, "cells"));
    const CellFrame frame = frameOf(c.cells);
    // Read before it is shown, as the display's frame of this pass is read.
    EXPECT_EQ(surface.rowOf(frame, 0), c.top);
    // Reading a frame through rowOf does not show it: row still gives the blank window until
    // present is called.
    EXPECT_EQ(surface.row(0), "     ");
    surface.present(frame);
    // The frame is kept as handed over, with the cells that are overdrawn or outside the window
    // still in it.
    EXPECT_TRUE(surface.getFrame() == frame);
    EXPECT_EQ(surface.row(0), c.top);
    EXPECT_EQ(surface.row(1), c.bottom);
    EXPECT_EQ(surface.rowOf(frame, 1), c.bottom);
    EXPECT_EQ(surface.cell(1, 0).color, c.second);
    EXPECT_EQ(surface.cellOf(frame, 1, 0).color, c.second);
    // Counts cells handed over, not cells visible: the last case counts 4 although both rows are
    // blank.
    EXPECT_EQ(surface.getCellsDrawn(), static_cast<int>(c.cells.size()));
  }
}

TEST(MemorySurface, KeepsEachCellsTrueColourAndTheBackgroundLastPaintedUnderIt) {
  const CellColor orange(255, 136, 0), navy(16, 32, 58), grey(128, 128, 128);
  struct Case {
    std::string name;
    std::vector<CellFrame::Cell> cells; // drawn into cell 0 of a window of one cell
    char character;
    // The nearest thing to a name the colour has: its own when it equals a named colour, as (0,
    // 255, 255) is CYAN, and WHITE for others such as orange.
    Color named;
    CellColor color, background;
  };
  // Where the flag is true the cell's own background is ignored, so grey never replaces navy in
  // those cases. With the flag false even a blank replaces everything: character, colour and
  // background.
  const std::vector<Case> cases = {
      {"a named colour over black", {{0, 0, 'a', RED, false}}, 'a', RED, RED, BLACK},
      {"a true colour over a true background",
       {{0, 0, 'a', orange, false, navy}},
       'a',
       WHITE,
       orange,
       navy},
      {"a true colour that is a named one has its name",
       {{0, 0, 'a', CellColor(0, 255, 255), false, navy}},
       'a',
       CYAN,
       CYAN,
       navy},
      {"drawn with no background, the background under it stays",
       {{0, 0, 'a', RED, false, navy}, {0, 0, 'b', orange, true, grey}},
       'b',
       WHITE,
       orange,
       navy},
      {"a blank with no background leaves character and colours",
       {{0, 0, 'a', orange, false, navy}, {0, 0, ' ', GREEN, true, grey}},
       'a',
       WHITE,
       orange,
       navy},
      {"a blank with a background paints the cell in it",
       {{0, 0, 'a', orange, false, navy}, {0, 0, ' ', GREEN, false, grey}},
       ' ',
       GREEN,
       GREEN,
       grey},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    MemorySurface surface;
    ASSERT_TRUE(surface.open(1, 1, "colours"));
    const CellFrame frame = frameOf(c.cells);
    surface.present(frame);
    // The shown frame and a frame passed in must read alike, so both are held to the same
    // expectations.
    for (const MemorySurface::Cell &cell : {surface.cell(0, 0), surface.cellOf(frame, 0, 0)}) {
      EXPECT_EQ(cell.character, c.character);
      EXPECT_EQ(cell.color, c.named);
      EXPECT_TRUE(cell.trueColor == c.color);
      EXPECT_TRUE(cell.background == c.background);
    }
  }
}

TEST(MemorySurface, AColourRowGivesEachCellsColourAndBackground) {
  MemorySurface surface;
  ASSERT_TRUE(surface.open(3, 2, "colours"));
  // The last cell is drawn twice: 'c' brings its cyan but no background, so (1, 2, 3) must not
  // appear and the black under 'b' stays.
  surface.present(frameOf({{0, 0, 'a', CellColor(255, 136, 0), false, CellColor(16, 32, 58)},
                           {2, 0, 'b', MAGENTA, false},
                           {2, 0, 'c', CYAN, true, CellColor(1, 2, 3)}}));
  // Each cell is colour/background in two hex digits a channel: 255, 136, 0 gives ff8800. An
  // undrawn cell is black on black.
  EXPECT_EQ(surface.colorRow(0), "#ff8800/#10203a #000000/#000000 #00ffff/#000000");
  EXPECT_EQ(surface.colorRow(1), "#000000/#000000 #000000/#000000 #000000/#000000");
  for (int y : {-1, 2})
    EXPECT_EQ(surface.colorRow(y), "") << y;
}

TEST(MemorySurface, FramesDifferingOnlyInACellsBackgroundColourDiffer) {
  const CellFrame::Cell navy{0, 0, 'a', RED, false, CellColor(16, 32, 58)};
  CellFrame::Cell other = navy;
  // One step in blue is enough to make two frames unequal.
  other.background = CellColor(16, 32, 59);
  EXPECT_TRUE(frameOf({navy}) == frameOf({navy}));
  EXPECT_FALSE(frameOf({navy}) == frameOf({other}));
}

TEST(MemorySurface, OutsideTheWindowARowIsEmptyAndACellBlank) {
  MemorySurface surface;
  ASSERT_TRUE(surface.open(3, 1, "cells"));
  surface.present(frameOf({{0, 0, 'x', CYAN, false}}));
  // The rows just above and below the only one give an empty string, not three blanks.
  for (int y : {-1, 1})
    EXPECT_EQ(surface.row(y), "") << y;
  for (int x : {-1, 3}) {
    EXPECT_EQ(surface.cell(x, 0).character, ' ') << x;
    EXPECT_EQ(surface.cell(x, 0).color, BLACK) << x;
  }
  EXPECT_TRUE(surface.shows("x"));
  // The row reads "x" and two blanks, so a doubled x is not found.
  EXPECT_FALSE(surface.shows("xx"));
  EXPECT_EQ(surface.getFramesShown(), 1);
}

} // namespace

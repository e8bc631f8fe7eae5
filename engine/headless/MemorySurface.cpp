/*
 * Keeps the last presented frame in memory so that its picture can be read back as characters and
 * colours. A frame is a list of drawn cells; gridOf() paints them in order onto a grid of columns
 * by rows, and the readers pick rows or cells from that. The presented frame's grid is built on
 * first reading and reused until open() or present() marks it stale, while readers given another
 * frame flatten it on each call.
 */
#include <zv/headless/MemorySurface.h>

#include "IdleInput.h"

#include <cstdio>

namespace zv {

namespace {
// Where a cell lies in a frame stored row by row.
size_t indexOf(int x, int y, int columns) {
  return static_cast<size_t>(y) * static_cast<size_t>(columns) + static_cast<size_t>(x);
}
} // namespace

bool MemorySurface::open(int columnCount, int rowCount, const std::string &windowTitle) {
  // A refused open leaves the title, size and last frame untouched.
  if (openFails)
    return false;
  title = windowTitle;
  columns = columnCount;
  rows = rowCount;
  frame.clear();
  shownMade = false;
  opened = true;
  return true;
}

bool MemorySurface::loadFont(const std::string &) {
  return true;
}

void MemorySurface::present(const CellFrame &drawn) {
  frame = drawn;
  // Flattening waits for a reader, so a frame nobody inspects costs only its copy.
  shownMade = false;
  ++framesShown;
  cellsDrawn += static_cast<int>(drawn.size());
}

std::vector<MemorySurface::Cell> MemorySurface::gridOf(const CellFrame &other) const {
  std::vector<Cell> grid(static_cast<size_t>(columns) * static_cast<size_t>(rows));
  for (const CellFrame::Cell &drawn : other) {
    // A character half a cell across is recorded in the cell its left half covers.
    const float x = drawn.column, y = drawn.row;
    // Negated so that a NaN position, which fails every comparison, is skipped too. Testing before
    // the cast also keeps column -0.5 from being cut to cell 0.
    if (!(x >= 0 && x < static_cast<float>(columns) && y >= 0 && y < static_cast<float>(rows)))
      continue;
    // Neither is negative here, so cutting off the fraction rounds down.
    Cell &target = grid[indexOf(static_cast<int>(x), static_cast<int>(y), columns)];
    if (!drawn.noBackground) {
      // Clears whatever earlier cells left here, so a blank with a background erases the character
      // beneath it.
      target = Cell();
      target.background = drawn.background;
    }
    // A blank glyph paints nothing over what is already there.
    if (drawn.character != ' ' || !drawn.noBackground) {
      target.character = drawn.character;
      target.color = drawn.color.getNamed();
      target.trueColor = drawn.color;
    }
  }
  return grid;
}

std::unique_ptr<InputSource> MemorySurface::makeInput() {
  return std::make_unique<IdleInput>();
}

std::string MemorySurface::textOf(const std::vector<Cell> &grid, int y) const {
  std::string text;
  if (y < 0 || y >= rows)
    return text;
  for (int x = 0; x < columns; ++x)
    text += grid[indexOf(x, y, columns)].character;
  return text;
}

const std::vector<MemorySurface::Cell> &MemorySurface::shownGrid() const {
  if (!shownMade) {
    shown = gridOf(frame);
    shownMade = true;
  }
  return shown;
}

std::string MemorySurface::colorRow(int y) const {
  std::string text;
  if (y < 0 || y >= rows)
    return text;
  const std::vector<Cell> &grid = shownGrid();
  for (int x = 0; x < columns; ++x) {
    const Cell &cell = grid[indexOf(x, y, columns)];
    // Two colours of seven characters, the slash and the terminating null need 16 bytes.
    char colors[17];
    std::snprintf(colors, sizeof colors, "#%02x%02x%02x/#%02x%02x%02x", cell.trueColor.getRed(),
                  cell.trueColor.getGreen(), cell.trueColor.getBlue(), cell.background.getRed(),
                  cell.background.getGreen(), cell.background.getBlue());
    if (x > 0)
      text += ' ';
    text += colors;
  }
  return text;
}

std::string MemorySurface::row(int y) const {
  return textOf(shownGrid(), y);
}

std::string MemorySurface::rowOf(const CellFrame &other, int y) const {
  return textOf(gridOf(other), y);
}

MemorySurface::Cell MemorySurface::cell(int x, int y) const {
  if (x < 0 || x >= columns || y < 0 || y >= rows)
    return Cell();
  return shownGrid()[indexOf(x, y, columns)];
}

MemorySurface::Cell MemorySurface::cellOf(const CellFrame &other, int x, int y) const {
  if (x < 0 || x >= columns || y < 0 || y >= rows)
    return Cell();
  return gridOf(other)[indexOf(x, y, columns)];
}

// Each row is searched on its own, so text running over a row's end is not found.
bool MemorySurface::shows(const std::string &text) const {
  for (int y = 0; y < rows; ++y)
    if (row(y).find(text) != std::string::npos)
      return true;
  return false;
}

} // namespace zv

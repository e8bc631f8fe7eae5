#include <zv/headless/MemorySurface.h>

#include "IdleInput.h"

namespace zv {

namespace {
// Where a cell lies in a frame stored row by row.
size_t indexOf(int x, int y, int columns) {
  return static_cast<size_t>(y) * static_cast<size_t>(columns) + static_cast<size_t>(x);
}
} // namespace

bool MemorySurface::open(int columnCount, int rowCount, const std::string &windowTitle) {
  if (openFails)
    return false;
  title = windowTitle;
  columns = columnCount;
  rows = rowCount;
  back.assign(static_cast<size_t>(columns) * static_cast<size_t>(rows), Cell());
  shown = back;
  opened = true;
  return true;
}

bool MemorySurface::loadFont(const std::string &) {
  return true;
}

void MemorySurface::drawCell(float x, float y, char character, Color color, bool noBackground) {
  ++cellsDrawn;
  // A character half a cell across is recorded in the cell its left half covers.
  if (!(x >= 0 && x < static_cast<float>(columns) && y >= 0 && y < static_cast<float>(rows)))
    return;
  // Neither is negative here, so cutting off the fraction rounds down.
  const int column = static_cast<int>(x);
  const int line = static_cast<int>(y);
  Cell &target = back[indexOf(column, line, columns)];
  if (!noBackground)
    target = Cell();
  // A blank glyph paints nothing over what is already there.
  if (character != ' ' || !noBackground) {
    target.character = character;
    target.color = color;
  }
}

void MemorySurface::display() {
  shown = back;
  ++framesShown;
}

void MemorySurface::clear() {
  back.assign(back.size(), Cell());
}

std::unique_ptr<InputSource> MemorySurface::makeInput() {
  return std::make_unique<IdleInput>();
}

std::string MemorySurface::rowOf(const std::vector<Cell> &cells, int columns, int y) {
  std::string text;
  for (int x = 0; x < columns; ++x)
    text += cells[indexOf(x, y, columns)].character;
  return text;
}

std::string MemorySurface::row(int y) const {
  return y >= 0 && y < rows ? rowOf(shown, columns, y) : std::string();
}

std::string MemorySurface::pendingRow(int y) const {
  return y >= 0 && y < rows ? rowOf(back, columns, y) : std::string();
}

MemorySurface::Cell MemorySurface::cell(int x, int y) const {
  if (x < 0 || x >= columns || y < 0 || y >= rows)
    return Cell();
  return shown[indexOf(x, y, columns)];
}

MemorySurface::Cell MemorySurface::pendingCell(int x, int y) const {
  if (x < 0 || x >= columns || y < 0 || y >= rows)
    return Cell();
  return back[indexOf(x, y, columns)];
}

bool MemorySurface::shows(const std::string &text) const {
  for (int y = 0; y < rows; ++y)
    if (row(y).find(text) != std::string::npos)
      return true;
  return false;
}

} // namespace zv

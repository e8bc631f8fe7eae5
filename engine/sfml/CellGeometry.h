#pragma once
// Where the cells of a window lie in pixels: the window divided into so many cells
// across and down, and the size its glyphs are drawn at. Only the real window needs it.

namespace zv {

struct CellGeometry {
  float cellWidth = 0;
  float cellHeight = 0;
  unsigned characterSize = 0;

  CellGeometry() = default;
  CellGeometry(int widthPixels, int heightPixels, int columns, int rows);

  // The pixel of the window where a cell's left or top edge lies, not rounded.
  float x(float column) const { return cellWidth * column; }
  float y(float row) const { return cellHeight * row; }
};

} // namespace zv

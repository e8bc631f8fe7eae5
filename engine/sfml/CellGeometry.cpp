#include "CellGeometry.h"

namespace zv {

CellGeometry::CellGeometry(int widthPixels, int heightPixels, int columns, int rows)
    : cellWidth(static_cast<float>(widthPixels) / static_cast<float>(columns)),
      cellHeight(static_cast<float>(heightPixels) / static_cast<float>(rows)) {
  // Twice the cell's smaller side: with cells of about 15 x 25 pixels, size 30.
  const int smaller = static_cast<int>(cellWidth < cellHeight ? cellWidth : cellHeight);
  characterSize = static_cast<unsigned>(2 * smaller);
}

} // namespace zv

/*
 * Finds the named colour exactly equal to a cell's colour.
 */
#include <zv/CellFrame.h>

namespace zv {

Color CellColor::getNamed() const {
  for (Color named : {BLACK, RED, GREEN, YELLOW, BLUE, MAGENTA, CYAN})
    if (*this == CellColor(named))
      return named;
  // Any unmatched colour comes out white too.
  return WHITE;
}

} // namespace zv

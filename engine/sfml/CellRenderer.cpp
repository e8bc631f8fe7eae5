/*
 * Converts a cell's colour to the graphics library's, at full opacity.
 */
#include "CellRenderer.h"

namespace zv {

sf::Color toSfmlColor(CellColor color) {
  return sf::Color(color.getRed(), color.getGreen(), color.getBlue());
}

} // namespace zv

#pragma once
// Paints the characters of a frame into a render target of the graphics library, in the
// order they are drawn: each one over a black cell unless it has no background.

#include "CellGeometry.h"
#include <zv/ValueTypes.h>

#include <SFML/Graphics.hpp>

namespace zv {

sf::Color toSfmlColor(Color color);

class CellRenderer {
public:
  CellRenderer(const sf::Font &cellFont, CellGeometry cellGeometry)
      : font(cellFont), geometry(cellGeometry) {}
  virtual ~CellRenderer() = default;
  CellRenderer(const CellRenderer &) = delete;
  CellRenderer &operator=(const CellRenderer &) = delete;

  // One character with its cell's top-left corner at (column, row) of the target.
  virtual void drawCell(sf::RenderTarget &target, float column, float row, char character,
                        Color color, bool noBackground) = 0;
  // Whatever has been drawn but is still held back reaches the target.
  virtual void flush(sf::RenderTarget &) {}

protected:
  const sf::Font &font;
  const CellGeometry geometry;
};

} // namespace zv

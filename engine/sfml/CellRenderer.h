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

  // A new frame begins on a black target; a renderer may put the clearing off until it
  // draws.
  virtual void clear(sf::RenderTarget &target) { target.clear(sf::Color::Black); }
  // One character with its cell's top-left corner at (column, row) of the target.
  virtual void drawCell(sf::RenderTarget &target, float column, float row, char character,
                        Color color, bool noBackground) = 0;
  // Whatever has been drawn but is still held back reaches the target. False when the
  // frame is the one shown last, which the target still shows: nothing to present.
  virtual bool flush(sf::RenderTarget &) { return true; }

protected:
  const sf::Font &font;
  const CellGeometry geometry;
};

} // namespace zv

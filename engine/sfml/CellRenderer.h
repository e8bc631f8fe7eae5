#pragma once
// Paints the cells of a frame into a render target of the graphics library, in the order
// they were drawn: each one over a cell painted in its background colour unless it has
// no background.

#include "CellGeometry.h"
#include <zv/CellFrame.h>

#include <SFML/Graphics.hpp>

namespace zv {

sf::Color toSfmlColor(CellColor color);

class CellRenderer {
public:
  CellRenderer(const sf::Font &cellFont, CellGeometry cellGeometry)
      : font(cellFont), geometry(cellGeometry) {}
  virtual ~CellRenderer() = default;
  CellRenderer(const CellRenderer &) = delete;
  CellRenderer &operator=(const CellRenderer &) = delete;

  // The frame over a black target. False when the target shows that frame already and
  // nothing is to be presented.
  virtual bool draw(sf::RenderTarget &target, const CellFrame &frame) = 0;

protected:
  const sf::Font &font;
  const CellGeometry geometry;
};

} // namespace zv

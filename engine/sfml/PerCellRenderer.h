#pragma once
// One rectangle and one text drawn for every character: the plain way, kept as the
// reference that the batched renderer's pixels are checked against.

#include "CellRenderer.h"

namespace zv {

class PerCellRenderer : public CellRenderer {
public:
  PerCellRenderer(const sf::Font &font, CellGeometry geometry);

  bool draw(sf::RenderTarget &target, const CellFrame &frame) override;

private:
  // Made once and reused for every character.
  sf::Text text;
  sf::RectangleShape rectangle;
};

} // namespace zv

/*
 * Clears the target and paints the cells in frame order, each background before its glyph, so a
 * later cell covers whatever an earlier one left in its place.
 */
#include "PerCellRenderer.h"

namespace zv {

PerCellRenderer::PerCellRenderer(const sf::Font &cellFont, CellGeometry cellGeometry)
    : CellRenderer(cellFont, cellGeometry), text("", cellFont, 30), rectangle(sf::Vector2f(0, 0)) {}

bool PerCellRenderer::draw(sf::RenderTarget &target, const CellFrame &frame) {
  target.clear(sf::Color::Black);
  for (const CellFrame::Cell &cell : frame) {
    const float x = geometry.x(cell.column);
    const float y = geometry.y(cell.row);
    if (!cell.noBackground) {
      rectangle.setSize(sf::Vector2f(geometry.cellWidth, geometry.cellHeight));
      rectangle.setFillColor(toSfmlColor(cell.background));
      // The rectangle sits a third of a cell lower than the text's origin: with cells 24 high, row
      // 2 has y = 48 and its background runs from 57 to 81.
      rectangle.setPosition(x + 1, y + geometry.cellHeight / 3 + 1);
      target.draw(rectangle);
    }
    text.setString(sf::String(cell.character));
    text.setStyle(sf::Text::Bold);
    text.setCharacterSize(geometry.characterSize);
    const sf::Color shade = toSfmlColor(cell.color);
    text.setFillColor(shade);
    text.setOutlineColor(shade);
    text.setPosition(x, y);
    target.draw(text);
  }
  return true;
}

} // namespace zv

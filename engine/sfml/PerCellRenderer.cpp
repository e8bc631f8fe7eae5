#include "PerCellRenderer.h"

namespace zv {

PerCellRenderer::PerCellRenderer(const sf::Font &cellFont, CellGeometry cellGeometry)
    : CellRenderer(cellFont, cellGeometry), text("", cellFont, 30), rectangle(sf::Vector2f(0, 0)) {}

void PerCellRenderer::drawCell(sf::RenderTarget &target, float column, float row, char character,
                               Color color, bool noBackground) {
  const float x = geometry.x(column);
  const float y = geometry.y(row);
  if (!noBackground) {
    rectangle.setSize(sf::Vector2f(geometry.cellWidth, geometry.cellHeight));
    rectangle.setFillColor(sf::Color::Black);
    rectangle.setPosition(x + 1, y + geometry.cellHeight / 3 + 1);
    target.draw(rectangle);
  }
  text.setString(sf::String(character));
  text.setStyle(sf::Text::Bold);
  text.setCharacterSize(geometry.characterSize);
  const sf::Color shade = toSfmlColor(color);
  text.setFillColor(shade);
  text.setOutlineColor(shade);
  text.setPosition(x, y);
  target.draw(text);
}

} // namespace zv

#pragma once
// Every character of a frame gathered into one array of triangles, in drawing order,
// and drawn with the font's glyph page as the only texture: a black quad for each cell
// that has a background (textured from a white texel of the page) and a glyph quad
// placed exactly where one text of that character would put it. The pixels are those
// of the per-cell renderer; the cost is a few draw calls in place of two per cell.

#include "CellRenderer.h"

#include <array>
#include <vector>

namespace zv {

class BatchedRenderer : public CellRenderer {
public:
  // The draw calls a frame is cut into: a multiple of 6, the vertices of one quad. Mesa's
  // software renderer gives the per-cell pixels in a window only for calls this small.
  static constexpr std::size_t VERTICES_PER_DRAW = 84;

  BatchedRenderer(const sf::Font &font, CellGeometry geometry);

  void drawCell(sf::RenderTarget &target, float column, float row, char character, Color color,
                bool noBackground) override;
  void flush(sf::RenderTarget &target) override;

  std::size_t getPendingVertices() const { return vertices.size(); }

private:
  struct CachedGlyph {
    bool known = false;
    bool blank = true; // blanks, tabs and line ends draw no glyph
    sf::FloatRect bounds;
    sf::FloatRect textureRect;
  };

  const CachedGlyph &glyphOf(char character);
  // Appends a quad given in the local coordinates of a drawable at (x, y), carried to
  // the target's clip space exactly as the graphics library carries it on the card.
  void quad(float x, float y, sf::Vector2f topLeft, sf::Vector2f bottomRight,
            sf::Vector2f texTopLeft, sf::Vector2f texBottomRight, sf::Color color);

  std::array<CachedGlyph, 256> glyphs{};
  std::vector<sf::Vertex> vertices;
  sf::Transform projection;
  bool projectionKnown = false;
};

} // namespace zv

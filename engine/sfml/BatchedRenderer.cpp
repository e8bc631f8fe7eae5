#include "BatchedRenderer.h"

#include <algorithm>

namespace zv {

namespace {
// The glyph quads of a text reach one pixel beyond the glyph, as the library draws them.
const float GLYPH_PADDING = 1.0f;
// The centre of the white square that a glyph page keeps in its top-left corner.
const sf::Vector2f WHITE_TEXEL(1.0f, 1.0f);
} // namespace

BatchedRenderer::BatchedRenderer(const sf::Font &cellFont, CellGeometry cellGeometry)
    : CellRenderer(cellFont, cellGeometry) {
  vertices.reserve(VERTICES_PER_DRAW * 256);
}

const BatchedRenderer::CachedGlyph &BatchedRenderer::glyphOf(char character) {
  CachedGlyph &cached = glyphs[static_cast<unsigned char>(character)];
  if (cached.known)
    return cached;
  cached.known = true;
  // The character as a text would take it, through the same conversion.
  const sf::Uint32 code = sf::String(character)[0];
  cached.blank = code == U' ' || code == U'\t' || code == U'\n' || code == U'\r';
  if (!cached.blank) {
    const sf::Glyph &glyph = font.getGlyph(code, geometry.characterSize, true);
    cached.bounds = glyph.bounds;
    cached.textureRect = sf::FloatRect(glyph.textureRect);
  }
  return cached;
}

void BatchedRenderer::quad(float x, float y, sf::Vector2f topLeft, sf::Vector2f bottomRight,
                           sf::Vector2f texTopLeft, sf::Vector2f texBottomRight, sf::Color color) {
  sf::Transform transform = projection;
  transform.translate(x, y);
  const sf::Vector2f lt = transform.transformPoint(topLeft);
  const sf::Vector2f rt = transform.transformPoint(bottomRight.x, topLeft.y);
  const sf::Vector2f lb = transform.transformPoint(topLeft.x, bottomRight.y);
  const sf::Vector2f rb = transform.transformPoint(bottomRight);
  const sf::Vector2f tlt = texTopLeft;
  const sf::Vector2f trt(texBottomRight.x, texTopLeft.y);
  const sf::Vector2f tlb(texTopLeft.x, texBottomRight.y);
  const sf::Vector2f trb = texBottomRight;
  // The corners in the order in which a text lays out a glyph's two triangles.
  vertices.emplace_back(lt, color, tlt);
  vertices.emplace_back(rt, color, trt);
  vertices.emplace_back(lb, color, tlb);
  vertices.emplace_back(lb, color, tlb);
  vertices.emplace_back(rt, color, trt);
  vertices.emplace_back(rb, color, trb);
}

void BatchedRenderer::drawCell(sf::RenderTarget &target, float column, float row, char character,
                               Color color, bool noBackground) {
  if (!projectionKnown) {
    projection = target.getView().getTransform();
    projectionKnown = true;
  }
  const float x = geometry.x(column);
  const float y = geometry.y(row);
  const CachedGlyph &glyph = glyphOf(character);
  if (!noBackground)
    quad(x + 1, y + geometry.cellHeight / 3 + 1, sf::Vector2f(0, 0),
         sf::Vector2f(geometry.cellWidth, geometry.cellHeight), WHITE_TEXEL, WHITE_TEXEL,
         sf::Color::Black);
  if (glyph.blank)
    return;
  // A text sets its first glyph on a baseline one character size down, in its own
  // coordinates; the sums are those the library makes, so the floats are the same.
  const sf::FloatRect &b = glyph.bounds;
  const sf::FloatRect &t = glyph.textureRect;
  const float p = GLYPH_PADDING;
  const float baseline = static_cast<float>(geometry.characterSize);
  quad(x, y, sf::Vector2f(b.left - p, baseline + (b.top - p)),
       sf::Vector2f(b.left + b.width + p, baseline + (b.top + b.height + p)),
       sf::Vector2f(t.left - p, t.top - p),
       sf::Vector2f(t.left + t.width + p, t.top + t.height + p), toSfmlColor(color));
}

void BatchedRenderer::flush(sf::RenderTarget &target) {
  projectionKnown = false;
  if (vertices.empty())
    return;
  // The vertices are in clip space already: drawn under a view that changes nothing.
  const sf::View kept = target.getView();
  target.setView(sf::View(sf::Vector2f(0, 0), sf::Vector2f(2, -2)));
  sf::RenderStates states;
  states.texture = &font.getTexture(geometry.characterSize);
  for (std::size_t first = 0; first < vertices.size(); first += VERTICES_PER_DRAW) {
    const std::size_t count = std::min(VERTICES_PER_DRAW, vertices.size() - first);
    target.draw(&vertices[first], count, sf::Triangles, states);
  }
  target.setView(kept);
  vertices.clear();
}

} // namespace zv

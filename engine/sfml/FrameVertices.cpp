#include "FrameVertices.h"

#include "CellRenderer.h"

#include <algorithm>
#include <cmath>

namespace zv {

namespace {
// The glyph quads of a text reach one pixel beyond the glyph, as the library draws them.
const float GLYPH_PADDING = 1.0f;
// The centre of the white square that a glyph page keeps in its top-left corner.
const sf::Vector2f WHITE_TEXEL(1.0f, 1.0f);
// The side of the squares of the target that glyph boxes are sorted into.
const float BIN_PIXELS = 32.0f;
} // namespace

FrameVertices::FrameVertices(CellGeometry cellGeometry) : geometry(cellGeometry) {}

void FrameVertices::setGlyph(char character, const GlyphBox &glyph) {
  glyphs[index(character)] = glyph;
  known[index(character)] = true;
}

void FrameVertices::quad(float x, float y, sf::Vector2f topLeft, sf::Vector2f bottomRight,
                         sf::Vector2f texTopLeft, sf::Vector2f texBottomRight, sf::Color color) {
  // The projection combined with a translation by (x, y), then applied to the corners:
  // the library's own sums, term by term, so that the floats are its floats, without
  // building the matrices. Only the entries that a point in the plane meets are made.
  const float *a = projection.getMatrix();
  const float m0 = a[0] * 1.f + a[4] * 0.f + a[12] * 0.f;
  const float m4 = a[0] * 0.f + a[4] * 1.f + a[12] * 0.f;
  const float m12 = a[0] * x + a[4] * y + a[12] * 1.f;
  const float m1 = a[1] * 1.f + a[5] * 0.f + a[13] * 0.f;
  const float m5 = a[1] * 0.f + a[5] * 1.f + a[13] * 0.f;
  const float m13 = a[1] * x + a[5] * y + a[13] * 1.f;
  const auto place = [&](float px, float py) {
    return sf::Vector2f(m0 * px + m4 * py + m12, m1 * px + m5 * py + m13);
  };
  const sf::Vector2f lt = place(topLeft.x, topLeft.y);
  const sf::Vector2f rt = place(bottomRight.x, topLeft.y);
  const sf::Vector2f lb = place(topLeft.x, bottomRight.y);
  const sf::Vector2f rb = place(bottomRight.x, bottomRight.y);
  const sf::Vector2f tlt = texTopLeft;
  const sf::Vector2f trt(texBottomRight.x, texTopLeft.y);
  const sf::Vector2f tlb(texTopLeft.x, texBottomRight.y);
  const sf::Vector2f trb = texBottomRight;
  vertices.emplace_back(lt, color, tlt);
  vertices.emplace_back(rt, color, trt);
  vertices.emplace_back(lb, color, tlb);
  vertices.emplace_back(rb, color, trb);
  const std::size_t quads = vertices.size() / 4;
  if (quads % QUADS_PER_DRAW == 0)
    made.store(quads, std::memory_order_release);
}

void FrameVertices::remember(const PixelBox &box) {
  const float across = static_cast<float>(binsAcross) * BIN_PIXELS;
  const float down = static_cast<float>(binsDown) * BIN_PIXELS;
  // A glyph wholly off the target changes no pixel of it.
  if (box.right <= 0 || box.bottom <= 0 || box.left >= across || box.top >= down)
    return;
  const auto boxIndex = static_cast<unsigned>(glyphBoxes.size());
  glyphBoxes.push_back(box);
  lastAsked.push_back(0);
  const auto first = [](float edge) { return static_cast<unsigned>(std::max(0.0f, edge)); };
  const unsigned left = first(box.left / BIN_PIXELS);
  const unsigned top = first(box.top / BIN_PIXELS);
  const unsigned right = std::min(binsAcross - 1, first((box.right - 1) / BIN_PIXELS));
  const unsigned bottom = std::min(binsDown - 1, first((box.bottom - 1) / BIN_PIXELS));
  for (unsigned by = top; by <= bottom; ++by)
    for (unsigned bx = left; bx <= right; ++bx)
      bins[by * binsAcross + bx].push_back(boxIndex);
}

void FrameVertices::background(float x, float y, CellColor color) {
  const float width = geometry.cellWidth;
  const float height = geometry.cellHeight;
  // Where the per-cell renderer puts the cell's rectangle.
  const float left = x + 1;
  const float top = y + height / 3 + 1;
  const float right = left + width, bottom = top + height;
  if (right <= 0 || bottom <= 0)
    return;
  const float across = static_cast<float>(binsAcross) * BIN_PIXELS;
  const float down = static_cast<float>(binsDown) * BIN_PIXELS;
  if (left >= across || top >= down)
    return;
  if (color != CellColor(BLACK)) {
    quad(left, top, sf::Vector2f(0, 0), sf::Vector2f(width, height), WHITE_TEXEL, WHITE_TEXEL,
         toSfmlColor(color));
    remember({std::floor(left), std::floor(top), std::ceil(right), std::ceil(bottom)});
    return;
  }
  ++backgroundsAsked;
  // The pieces of the rectangle over earlier glyphs, in its own coordinates. Outside
  // them the rectangle would paint black over black. Each piece has the rectangle's own
  // edges or whole-pixel ones, which no pixel centre lies on, so together the pieces
  // cover exactly the rectangle's pixels that matter.
  auto &pieces = piecesOfBackground;
  pieces.clear();
  float piecesArea = 0;
  const auto clampBin = [](float edge, unsigned count) {
    return std::min(count - 1, static_cast<unsigned>(std::max(0.0f, edge / BIN_PIXELS)));
  };
  const unsigned binLeft = clampBin(left, binsAcross), binRight = clampBin(right, binsAcross);
  const unsigned binTop = clampBin(top, binsDown), binBottom = clampBin(bottom, binsDown);
  for (unsigned by = binTop; by <= binBottom; ++by)
    for (unsigned bx = binLeft; bx <= binRight; ++bx)
      for (unsigned boxIndex : bins[by * binsAcross + bx]) {
        if (lastAsked[boxIndex] == backgroundsAsked)
          continue;
        lastAsked[boxIndex] = backgroundsAsked;
        const PixelBox &g = glyphBoxes[boxIndex];
        if (g.left >= right || g.right <= left || g.top >= bottom || g.bottom <= top)
          continue;
        const sf::Vector2f from(g.left > left ? g.left - left : 0.0f,
                                g.top > top ? g.top - top : 0.0f);
        const sf::Vector2f to(g.right < right ? g.right - left : width,
                              g.bottom < bottom ? g.bottom - top : height);
        pieces.emplace_back(from, to);
        piecesArea += (to.x - from.x) * (to.y - from.y);
      }
  if (pieces.empty())
    return;
  if (piecesArea >= width * height || pieces.size() > MOST_PIECES) {
    pieces.clear();
    pieces.emplace_back(sf::Vector2f(0, 0), sf::Vector2f(width, height));
  }
  for (const auto &piece : pieces)
    quad(left, top, piece.first, piece.second, WHITE_TEXEL, WHITE_TEXEL, sf::Color::Black);
}

void FrameVertices::prepare(const CellFrame &cells, sf::Vector2u size,
                            const sf::Transform &viewProjection) {
  frame = &cells;
  projection = viewProjection;
  const std::size_t mostQuads = cells.size() * (1 + MOST_PIECES);
  vertices.clear();
  vertices.reserve(4 * mostQuads);
  firstVertex = vertices.data();
  made.store(0, std::memory_order_relaxed);
  making.store(true, std::memory_order_relaxed);
  // The corners in the order in which a text lays out a glyph's two triangles.
  for (auto quadIndex = static_cast<unsigned>(cornerIndices.size() / 6);
       cornerIndices.size() < 6 * mostQuads; ++quadIndex)
    for (unsigned corner : {0u, 1u, 2u, 2u, 1u, 3u})
      cornerIndices.push_back(4 * quadIndex + corner);
  glyphBoxes.clear();
  lastAsked.clear();
  backgroundsAsked = 0;
  binsAcross = static_cast<unsigned>(std::ceil(static_cast<float>(size.x) / BIN_PIXELS));
  binsDown = static_cast<unsigned>(std::ceil(static_cast<float>(size.y) / BIN_PIXELS));
  bins.resize(static_cast<std::size_t>(binsAcross) * binsDown);
  for (std::vector<unsigned> &bin : bins)
    bin.clear();
}

void FrameVertices::make() {
  const float p = GLYPH_PADDING;
  const float baseline = static_cast<float>(geometry.characterSize);
  for (const CellFrame::Cell &cell : *frame) {
    const float x = geometry.x(cell.column);
    const float y = geometry.y(cell.row);
    if (!cell.noBackground)
      background(x, y, cell.background);
    const GlyphBox &glyph = glyphs[index(cell.character)];
    if (glyph.blank)
      continue;
    // A text sets its first glyph on a baseline one character size down, in its own
    // coordinates; the sums are those the library makes, so the floats are the same.
    const sf::FloatRect &b = glyph.bounds;
    const sf::FloatRect &t = glyph.textureRect;
    const sf::Vector2f topLeft(b.left - p, baseline + (b.top - p));
    const sf::Vector2f bottomRight(b.left + b.width + p, baseline + (b.top + b.height + p));
    quad(x, y, topLeft, bottomRight, sf::Vector2f(t.left - p, t.top - p),
         sf::Vector2f(t.left + t.width + p, t.top + t.height + p), toSfmlColor(cell.color));
    // Every pixel whose centre the quad can reach lies inside its box widened to whole
    // pixels.
    remember({std::floor(x + topLeft.x), std::floor(y + topLeft.y), std::ceil(x + bottomRight.x),
              std::ceil(y + bottomRight.y)});
  }
  made.store(vertices.size() / 4, std::memory_order_release);
  making.store(false, std::memory_order_release);
}

} // namespace zv

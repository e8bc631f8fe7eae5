#pragma once
// The triangles of a frame, made without a window: every cell of it, in drawing order,
// as quads textured from the font's glyph page. A cell with a background is a quad of its
// background colour (textured from a white texel of the page), its character a glyph quad
// placed exactly where one text of that character would put it. Drawn in order, they
// give the pixels of one rectangle and one text a cell.
//
// Each pixel is shaded as few times as that picture allows. The target is black when a
// frame begins, so a black background changes only the pixels of what was drawn before
// it that is not black, glyphs and coloured backgrounds: it is drawn over their boxes
// alone, or not at all. A coloured background is drawn whole.
//
// The quads are made on one thread and may be read on another as they are made: the
// count of those made grows a draw call's worth at a time.

#include "CellGeometry.h"
#include <zv/CellFrame.h>

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Transform.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <array>
#include <atomic>
#include <cstddef>
#include <utility>
#include <vector>

namespace zv {

// Where a character's glyph lies as the font lays it out at the cells' character size.
struct GlyphBox {
  bool blank = true; // blanks, tabs and line ends draw no glyph
  sf::FloatRect bounds;
  sf::FloatRect textureRect;
};

class FrameVertices {
public:
  // The quads of one draw call. Mesa's software renderer gives the per-cell pixels in a
  // window only for calls this small (the identity test finds other pixels at 21).
  static constexpr std::size_t QUADS_PER_DRAW = 14;
  // A background over more glyphs than this is drawn whole, as the per-cell renderer
  // draws it, so that a frame's quads never outnumber 1 + MOST_PIECES a cell.
  static constexpr std::size_t MOST_PIECES = 4;

  explicit FrameVertices(CellGeometry geometry);

  // The glyph of a character. Every character of a frame has its glyph before the frame
  // is made.
  void setGlyph(char character, const GlyphBox &glyph);
  bool knowsGlyph(char character) const { return known[index(character)]; }

  // Readies the making of the frame's quads on a target of the size, whose view's
  // projection carries them to clip space. The frame stays as it is until they are made.
  void prepare(const CellFrame &frame, sf::Vector2u size, const sf::Transform &projection);
  // Makes the quads of the frame prepared.
  void make();

  // Whether the making has begun and not ended. Read before quadsMade(): once it has
  // ended, the count holds every quad.
  bool isMaking() const { return making.load(std::memory_order_acquire); }
  // The quads made so far; their vertices stay as they are until the next prepare().
  std::size_t quadsMade() const { return made.load(std::memory_order_acquire); }
  // Four corners a quad: top left, top right, bottom left, bottom right.
  const sf::Vertex *getVertices() const { return firstVertex; }
  // Each quad's two triangles as six indices of its corners, for every quad that the
  // frame prepared can make.
  const std::vector<unsigned> &getCornerIndices() const { return cornerIndices; }

private:
  // A box of the target in pixels, with whole-pixel edges.
  struct PixelBox {
    float left, top, right, bottom;
  };

  static std::size_t index(char character) { return static_cast<unsigned char>(character); }
  // The background of a cell at (x, y): whole when coloured, else the parts of it that
  // cover what was drawn before it.
  void background(float x, float y, CellColor color);
  // Counts a quad among those that a later black background may cover.
  void remember(const PixelBox &box);
  // Appends a quad given in the local coordinates of a drawable at (x, y), carried to
  // the target's clip space exactly as the graphics library carries it on the card: its
  // four corners, which the two triangles of a text's glyph share.
  void quad(float x, float y, sf::Vector2f topLeft, sf::Vector2f bottomRight,
            sf::Vector2f texTopLeft, sf::Vector2f texBottomRight, sf::Color color);

  const CellGeometry geometry;
  std::array<GlyphBox, 256> glyphs{};
  std::array<bool, 256> known{};
  const CellFrame *frame = nullptr;
  sf::Transform projection;
  std::vector<sf::Vertex> vertices;
  const sf::Vertex *firstVertex = nullptr;
  std::vector<unsigned> cornerIndices;
  std::atomic<std::size_t> made{0};
  std::atomic<bool> making{false};

  // The boxes of glyphs and coloured backgrounds drawn so far in the frame, and for each
  // square of BIN_PIXELS the ones that reach into it.
  std::vector<PixelBox> glyphBoxes;
  std::vector<std::vector<unsigned>> bins;
  std::vector<unsigned> lastAsked; // per box: the background that last met it
  unsigned backgroundsAsked = 0;
  unsigned binsAcross = 0, binsDown = 0;
  std::vector<std::pair<sf::Vector2f, sf::Vector2f>> piecesOfBackground;
};

} // namespace zv

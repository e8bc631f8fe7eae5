#pragma once
// Every character of a frame gathered into one array of quads, in drawing order, and
// drawn with the font's glyph page as the only texture: black quads for the cells
// that have a background (textured from a white texel of the page) and a glyph quad
// placed exactly where one text of that character would put it. The pixels are those
// of the per-cell renderer; the cost is a few draw calls in place of two per cell.
//
// Each pixel is shaded as few times as that picture allows. The target is black when a
// frame begins, so a background changes only the pixels of glyphs drawn before it: it
// is drawn over those glyphs' boxes alone, or not at all. A frame whose cells are those
// of the frame shown last is not drawn at all: the target keeps showing that one. Once
// in REFRESH_FRAMES such frames it is drawn and shown again, from the same triangles,
// so that a window that lost its picture gets it back.
//
// A large frame's triangles are made on a thread of their own while this one hands the
// finished ones to the graphics driver, QUADS_PER_DRAW at a time: the driver's work
// and the renderer's overlap. When that thread has not started a few milliseconds
// later, this one makes the triangles itself.

#include "CellRenderer.h"

#include <SFML/System/Thread.hpp>

#include <array>
#include <atomic>
#include <utility>
#include <vector>

namespace zv {

class BatchedRenderer : public CellRenderer {
public:
  // The quads of one draw call. Mesa's software renderer gives the per-cell pixels in a
  // window only for calls this small (the identity test finds other pixels at 21).
  static constexpr std::size_t QUADS_PER_DRAW = 14;

  // About once a second at the game's pace.
  static constexpr int REFRESH_FRAMES = 30;
  // Frames of fewer cells are made on the drawing thread: starting a thread costs about
  // as much as making a few hundred cells.
  static constexpr std::size_t CELLS_FOR_A_THREAD = 2048;
  // A background over more glyphs than this is drawn whole, as the per-cell renderer
  // draws it, so that a frame's quads never outnumber 1 + MOST_PIECES a cell.
  static constexpr std::size_t MOST_PIECES = 4;

  BatchedRenderer(const sf::Font &font, CellGeometry geometry);

  void clear(sf::RenderTarget &target) override;
  void drawCell(sf::RenderTarget &target, float column, float row, char character, Color color,
                bool noBackground) override;
  // The target must be black or, when the frame began with clear(), show the last frame.
  bool flush(sf::RenderTarget &target) override;

private:
  struct CachedGlyph {
    bool known = false;
    bool blank = true; // blanks, tabs and line ends draw no glyph
    sf::FloatRect bounds;
    sf::FloatRect textureRect;
  };
  struct CellCall {
    float column, row;
    char character;
    Color color;
    bool noBackground;
    bool operator==(const CellCall &other) const;
  };
  // A box of the target in pixels, with whole-pixel edges.
  struct PixelBox {
    float left, top, right, bottom;
  };

  const CachedGlyph &glyphOf(char character);
  // Readies the bins and the arrays for the cells of the frame shown last on a target of
  // the size.
  void prepare(sf::Vector2u size);
  // Makes the triangles of those cells, counting them in quadsMade call by call.
  void makeTriangles();
  // The parts of a cell's background at (x, y) that cover glyphs drawn before it.
  void background(float x, float y);
  // Counts a glyph quad among those that a later background may cover.
  void remember(const PixelBox &box);
  // Makes the triangles unless another thread has taken that up: the making thread's
  // work, and the drawing thread's when that thread does not start.
  void takeUpMaking();
  // The count of quads made once it reaches wanted, or once the making ends.
  std::size_t quadsReady(std::size_t wanted);
  // Draws the quads, each call as soon as its quads are made.
  void drawVertices(sf::RenderTarget &target);
  // Appends a quad given in the local coordinates of a drawable at (x, y), carried to
  // the target's clip space exactly as the graphics library carries it on the card: its
  // four corners, which the two triangles of a text's glyph share.
  void quad(float x, float y, sf::Vector2f topLeft, sf::Vector2f bottomRight,
            sf::Vector2f texTopLeft, sf::Vector2f texBottomRight, sf::Color color);

  std::array<CachedGlyph, 256> glyphs{};
  std::vector<CellCall> frame;
  std::vector<CellCall> previous;
  std::vector<sf::Vertex> vertices;
  // The quads made so far, counted a draw call's worth at a time, and whether the making
  // goes on. The vertices that it counts stay as they are until the next frame.
  std::atomic<std::size_t> quadsMade{0};
  std::atomic<bool> making{false};
  std::atomic<bool> makingTakenUp{false};
  const sf::Vertex *firstVertex = nullptr;
  sf::Thread maker;
  // Each quad's two triangles as indices of its corners, for as many quads as the
  // largest frame so far could make: ready before its making begins.
  std::vector<unsigned> cornerIndices;
  sf::Vector2u previousSize;
  sf::Transform projection;
  bool clearPending = false;
  int framesNotShown = 0;

  // The glyph boxes drawn so far in the frame, and for each square of BIN_PIXELS the
  // ones that reach into it.
  std::vector<PixelBox> glyphBoxes;
  std::vector<std::vector<unsigned>> bins;
  std::vector<unsigned> lastAsked; // per glyph box: the background that last met it
  unsigned backgroundsAsked = 0;
  unsigned binsAcross = 0, binsDown = 0;
  std::vector<std::pair<sf::Vector2f, sf::Vector2f>> piecesOfBackground;
};

} // namespace zv

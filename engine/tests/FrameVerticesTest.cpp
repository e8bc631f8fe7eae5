// The batched renderer's triangles, made without a window: where each glyph's quad lies,
// and which backgrounds are drawn, in which pieces, and which are left out because they
// would paint black over the black target; coloured backgrounds drawn whole.

#include "FrameVertices.h"
#include "CellGeometry.h"
#include <zv/CellFrame.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zv;

namespace {

// A quad as its top-left and bottom-right corners in pixels of the target, and its colour.
struct Quad {
  float left, top, right, bottom;
  sf::Color color;
};

// Cells of 15 x 25 pixels on a target of 300 x 250, characters of size 30, so that a
// glyph's baseline is 30 pixels below its cell's top. A background lies one pixel right
// of its cell and 25 / 3 + 1 pixels down: (1, 9.333) to (16, 34.333) for the cell (0, 0).
// 'A' is a glyph of 10 x 20 two pixels right of its pen, reaching 20 up from the
// baseline: with the pixel of padding around it, (1, 9) to (13, 31) in its cell. '.' is
// 3 x 4 six pixels right: (5, 25) to (10, 31).
class FrameVerticesTest : public ::testing::Test {
protected:
  FrameVerticesTest() : vertices(CellGeometry(300, 250, 20, 10)) {
    GlyphBox a;
    a.blank = false;
    a.bounds = sf::FloatRect(2, -20, 10, 20);
    a.textureRect = sf::FloatRect(10, 20, 10, 20);
    vertices.setGlyph('A', a);
    GlyphBox dot;
    dot.blank = false;
    dot.bounds = sf::FloatRect(6, -4, 3, 4);
    dot.textureRect = sf::FloatRect(40, 20, 3, 4);
    vertices.setGlyph('.', dot);
    vertices.setGlyph(' ', GlyphBox());
  }

  // The quads of the frame in drawing order, on a target whose projection changes nothing.
  std::vector<Quad> made(const std::vector<CellFrame::Cell> &cells) {
    CellFrame frame;
    for (const CellFrame::Cell &cell : cells)
      frame.add(cell);
    vertices.prepare(frame, sf::Vector2u(300, 250), sf::Transform::Identity);
    vertices.make();
    EXPECT_FALSE(vertices.isMaking());
    std::vector<Quad> quads;
    const sf::Vertex *corner = vertices.getVertices();
    for (std::size_t i = 0; i < vertices.quadsMade(); ++i, corner += 4)
      quads.push_back({corner[0].position.x, corner[0].position.y, corner[3].position.x,
                       corner[3].position.y, corner[0].color});
    return quads;
  }

  FrameVertices vertices;
};

// The quads made are the quads expected, in the same order.
void expectQuads(const std::vector<Quad> &quads, const std::vector<Quad> &expected) {
  ASSERT_EQ(quads.size(), expected.size());
  for (std::size_t i = 0; i < quads.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(quads[i].left, expected[i].left, 1e-4);
    EXPECT_NEAR(quads[i].top, expected[i].top, 1e-4);
    EXPECT_NEAR(quads[i].right, expected[i].right, 1e-4);
    EXPECT_NEAR(quads[i].bottom, expected[i].bottom, 1e-4);
    EXPECT_EQ(quads[i].color, expected[i].color);
  }
}

const float BACKGROUND_TOP = 25.0f / 3 + 1;
const sf::Color BLACK_QUAD = sf::Color::Black;

TEST_F(FrameVerticesTest, ABackgroundIsDrawnOnlyOverTheGlyphsDrawnBeforeIt) {
  struct Case {
    std::string name;
    std::vector<CellFrame::Cell> cells;
    std::vector<Quad> quads;
  };
  const Quad redA = {1, 9, 13, 31, sf::Color::Red};
  const Quad greenA = {1, 9, 13, 31, sf::Color::Green};
  const Quad overA = {1, BACKGROUND_TOP, 13, 31, BLACK_QUAD};
  const std::vector<Case> cases = {
      {"with nothing drawn before it, left out", {{0, 0, 'A', RED, false}}, {redA}},
      {"over an earlier glyph, over that glyph's box alone",
       {{0, 0, 'A', GREEN, true}, {0, 0, ' ', WHITE, false}},
       {greenA, overA}},
      {"drawn before the glyph, left out",
       {{0, 0, ' ', WHITE, false}, {0, 0, 'A', GREEN, true}},
       {greenA}},
      {"of the neighbours right and below, left out",
       {{0, 0, 'A', GREEN, true}, {1, 0, ' ', WHITE, false}, {0, 1, ' ', WHITE, false}},
       {greenA}},
      {"of a cell that has none, not drawn",
       {{0, 0, 'A', GREEN, true}, {0, 0, '.', BLUE, true}},
       {greenA, {5, 25, 10, 31, sf::Color::Blue}}},
      {"each of two over the same glyph, its piece",
       {{0, 0, 'A', GREEN, true}, {0, 0, ' ', WHITE, false}, {0, 0, ' ', WHITE, false}},
       {greenA, overA, overA}},
      // The glyph at 33.75 lies in the second square of 32 pixels across, the background
      // at 23.5 begins in the first.
      {"over a glyph in the next square of the target, over its part in the cell",
       {{2.25f, 0, 'A', GREEN, true}, {1.5f, 0, ' ', WHITE, false}},
       {{34.75f, 9, 46.75f, 31, sf::Color::Green}, {34, BACKGROUND_TOP, 38.5f, 31, BLACK_QUAD}}},
      {"over three glyphs, three pieces cut at its edge",
       {{0, 0, '.', CYAN, true},
        {0.25f, 0, '.', CYAN, true},
        {0.5f, 0, '.', CYAN, true},
        {1.5f, 0, '.', CYAN, true},
        {0, 0, ' ', WHITE, false}},
       {{5, 25, 10, 31, sf::Color::Cyan},
        {8.75f, 25, 13.75f, 31, sf::Color::Cyan},
        {12.5f, 25, 17.5f, 31, sf::Color::Cyan},
        {27.5f, 25, 32.5f, 31, sf::Color::Cyan},
        {5, 25, 10, 31, BLACK_QUAD},
        {8, 25, 14, 31, BLACK_QUAD},
        {12, 25, 16, 31, BLACK_QUAD}}},
      // Five small pieces: as many quads as the glyphs, where one quad does.
      {"over more than four glyphs, whole",
       {{0, 0, '.', CYAN, true},
        {0.125f, 0, '.', CYAN, true},
        {0.25f, 0, '.', CYAN, true},
        {0.375f, 0, '.', CYAN, true},
        {0.5f, 0, '.', CYAN, true},
        {0, 0, ' ', WHITE, false}},
       {{5, 25, 10, 31, sf::Color::Cyan},
        {6.875f, 25, 11.875f, 31, sf::Color::Cyan},
        {8.75f, 25, 13.75f, 31, sf::Color::Cyan},
        {10.625f, 25, 15.625f, 31, sf::Color::Cyan},
        {12.5f, 25, 17.5f, 31, sf::Color::Cyan},
        {1, BACKGROUND_TOP, 16, BACKGROUND_TOP + 25, BLACK_QUAD}}},
      {"over glyphs that cover it, whole",
       {{0, 0, 'A', GREEN, true},
        {0.25f, 0, 'A', GREEN, true},
        {0, 0.25f, 'A', GREEN, true},
        {0, 0, ' ', WHITE, false}},
       {greenA,
        {4.75f, 9, 16.75f, 31, sf::Color::Green},
        {1, 15.25f, 13, 37.25f, sf::Color::Green},
        {1, BACKGROUND_TOP, 16, BACKGROUND_TOP + 25, BLACK_QUAD}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    expectQuads(made(c.cells), c.quads);
  }
}

TEST_F(FrameVerticesTest, AColouredBackgroundIsDrawnWholeAndABlackOneOverItPaintsItOut) {
  struct Case {
    std::string name;
    std::vector<CellFrame::Cell> cells;
    std::vector<Quad> quads;
  };
  const CellColor navy(16, 32, 58);
  const sf::Color navyQuad(16, 32, 58);
  const Quad navyCell = {1, BACKGROUND_TOP, 16, BACKGROUND_TOP + 25, navyQuad};
  const Quad blackCell = {1, BACKGROUND_TOP, 16, BACKGROUND_TOP + 25, BLACK_QUAD};
  const Quad redA = {1, 9, 13, 31, sf::Color::Red};
  const std::vector<Case> cases = {
      {"with nothing drawn before it, whole, under its glyph",
       {{0, 0, 'A', RED, false, navy}},
       {navyCell, redA}},
      {"over an earlier glyph, whole",
       {{0, 0, 'A', RED, true}, {0, 0, ' ', WHITE, false, navy}},
       {redA, navyCell}},
      {"a black background over it, whole",
       {{0, 0, ' ', WHITE, false, navy}, {0, 0, ' ', WHITE, false}},
       {navyCell, blackCell}},
      {"a black background over it and its glyph, whole once",
       {{0, 0, 'A', RED, false, navy}, {0, 0, ' ', WHITE, false}},
       {navyCell, redA, blackCell}},
      {"its right neighbour's black background, left out",
       {{0, 0, ' ', WHITE, false, navy}, {1, 0, ' ', WHITE, false}},
       {navyCell}},
      {"of a cell that has none, not drawn", {{0, 0, 'A', RED, true, navy}}, {redA}},
      {"named and not black, drawn as any colour",
       {{0, 0, ' ', WHITE, false, CellColor(BLUE)}},
       {{1, BACKGROUND_TOP, 16, BACKGROUND_TOP + 25, sf::Color::Blue}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    expectQuads(made(c.cells), c.quads);
  }
}

// A glyph's quad takes its glyph from the page, padding included; a background's every
// corner takes the page's white texel, so that the colour alone paints it.
TEST_F(FrameVerticesTest, GlyphsAndBackgroundsTakeTheirTexelsFromTheGlyphPage) {
  ASSERT_EQ(made({{0, 0, 'A', RED, true}, {0, 0, ' ', WHITE, false}}).size(), 2u);
  const sf::Vertex *corner = vertices.getVertices();
  EXPECT_EQ(corner[0].texCoords, sf::Vector2f(9, 19));
  EXPECT_EQ(corner[1].texCoords, sf::Vector2f(21, 19));
  EXPECT_EQ(corner[2].texCoords, sf::Vector2f(9, 41));
  EXPECT_EQ(corner[3].texCoords, sf::Vector2f(21, 41));
  for (int i = 4; i < 8; ++i)
    EXPECT_EQ(corner[i].texCoords, sf::Vector2f(1, 1)) << i;
  // The two triangles of each quad, as a text lays out a glyph's.
  const std::vector<unsigned> &indices = vertices.getCornerIndices();
  ASSERT_GE(indices.size(), 12u);
  EXPECT_EQ(std::vector<unsigned>(indices.begin(), indices.begin() + 12),
            (std::vector<unsigned>{0, 1, 2, 2, 1, 3, 4, 5, 6, 6, 5, 7}));
}

} // namespace

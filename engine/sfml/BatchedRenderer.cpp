#include "BatchedRenderer.h"

#include <SFML/OpenGL.hpp>
#include <SFML/System/Sleep.hpp>

#include <algorithm>
#include <cmath>

namespace zv {

namespace {
// How often the drawing thread asks again for quads before it lets other threads run.
const int SPINS_BEFORE_SLEEPING = 2000;
// How many of those sleeps of 100 us the drawing thread waits for the making thread to
// start before it makes the triangles itself: a thread that the system is slow to start,
// or cannot start at all, must not hold the frame up. Taking the making over gives the
// same triangles, only without the overlap.
const int SLEEPS_BEFORE_MAKING_HERE = 20;

// Tells the processor that this is a wait for another thread.
inline void pause() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}
} // namespace

BatchedRenderer::BatchedRenderer(const sf::Font &cellFont, CellGeometry cellGeometry)
    : CellRenderer(cellFont, cellGeometry), vertices(cellGeometry),
      maker(&BatchedRenderer::takeUpMaking, this) {}

void BatchedRenderer::learnGlyphs(const CellFrame &frame) {
  for (const CellFrame::Cell &cell : frame) {
    if (vertices.knowsGlyph(cell.character))
      continue;
    // The character as a text would take it, through the same conversion.
    const sf::Uint32 code = sf::String(cell.character)[0];
    GlyphBox box;
    box.blank = code == U' ' || code == U'\t' || code == U'\n' || code == U'\r';
    if (!box.blank) {
      const sf::Glyph &glyph = font.getGlyph(code, geometry.characterSize, true);
      box.bounds = glyph.bounds;
      box.textureRect = sf::FloatRect(glyph.textureRect);
    }
    vertices.setGlyph(cell.character, box);
  }
}

void BatchedRenderer::takeUpMaking() {
  if (!makingTakenUp.exchange(true, std::memory_order_acq_rel))
    vertices.make();
}

std::size_t BatchedRenderer::quadsReady(std::size_t wanted) {
  for (int spins = 0, sleeps = 0;; ++spins) {
    // Read before the count, so that a making that has ended has counted every quad.
    const bool more = vertices.isMaking();
    const std::size_t made = vertices.quadsMade();
    if (made >= wanted || !more)
      return made;
    if (spins == SPINS_BEFORE_SLEEPING) {
      if (++sleeps >= SLEEPS_BEFORE_MAKING_HERE && !makingTakenUp.load(std::memory_order_acquire))
        takeUpMaking();
      else
        sf::sleep(sf::microseconds(100));
      spins = 0;
    }
    pause();
  }
}

void BatchedRenderer::drawVertices(sf::RenderTarget &target) {
  if (quadsReady(1) == 0)
    return;
  // The vertices are in clip space already: drawn under a view that changes nothing.
  const sf::View view = target.getView();
  target.setView(sf::View(sf::Vector2f(0, 0), sf::Vector2f(2, -2)));
  sf::RenderStates states;
  states.texture = &font.getTexture(geometry.characterSize);
  // The library has no indexed draw: it sets the view, the glyph page and the blending up
  // for two triangles without area, which shade no pixel, and the quads are drawn in
  // that state. Its next draw of more than four vertices, as this one, gives the
  // vertex arrays anew.
  const sf::Vertex nothing[6];
  target.draw(nothing, 6, sf::Triangles, states);
  const sf::Vertex *first = vertices.getVertices();
  glVertexPointer(2, GL_FLOAT, sizeof(sf::Vertex), &first->position);
  glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(sf::Vertex), &first->color);
  glTexCoordPointer(2, GL_FLOAT, sizeof(sf::Vertex), &first->texCoords);
  const std::vector<unsigned> &corners = vertices.getCornerIndices();
  // Until the making ends with no quad beyond those drawn: a count that has just
  // reached a call's end may still grow.
  for (std::size_t quad = 0;; quad += QUADS_PER_DRAW) {
    const std::size_t made = quadsReady(quad + QUADS_PER_DRAW);
    if (made <= quad)
      break;
    const std::size_t count = std::min(QUADS_PER_DRAW, made - quad);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(6 * count), GL_UNSIGNED_INT,
                   &corners[6 * quad]);
  }
  target.setView(view);
}

bool BatchedRenderer::draw(sf::RenderTarget &target, const CellFrame &frame) {
  // The pixels drawn in: the target's own, or those that a window shown smaller scales.
  const sf::Vector2f drawn = target.getView().getSize();
  const sf::Vector2u size(static_cast<unsigned>(std::ceil(drawn.x)),
                          static_cast<unsigned>(std::ceil(drawn.y)));
  // The one place where a frame is found unchanged.
  const bool unchanged = drawnOnce && frame == previous && size == previousSize;
  if (unchanged && framesNotShown < REFRESH_FRAMES) {
    ++framesNotShown;
    return false;
  }
  framesNotShown = 0;
  // The same cells give the same triangles.
  if (!unchanged) {
    previous = frame;
    previousSize = size;
    drawnOnce = true;
    learnGlyphs(previous);
    vertices.prepare(previous, size, target.getView().getTransform());
    makingTakenUp.store(false, std::memory_order_relaxed);
    if (previous.size() >= CELLS_FOR_A_THREAD)
      maker.launch();
    else
      takeUpMaking();
  }
  target.clear(sf::Color::Black);
  drawVertices(target);
  maker.wait();
  return true;
}

} // namespace zv

#pragma once
// Every cell of a frame drawn from one array of quads (FrameVertices), handed to the
// graphics driver a few draw calls at a time with the font's glyph page as the only
// texture. The pixels are those of the per-cell renderer; the cost is a few draw calls
// in place of two per cell.
//
// A frame equal to the one shown last is not drawn at all: the target keeps showing that
// one. Once in REFRESH_FRAMES such frames it is drawn and shown again, from the same
// triangles, so that a window that lost its picture gets it back.
//
// A large frame's triangles are made on a thread of their own while this one hands the
// finished ones to the graphics driver, QUADS_PER_DRAW at a time: the driver's work
// and the renderer's overlap. When that thread has not started a few milliseconds
// later, this one makes the triangles itself.

#include "CellRenderer.h"
#include "FrameVertices.h"

#include <SFML/System/Thread.hpp>

#include <atomic>
#include <cstddef>

namespace zv {

class BatchedRenderer : public CellRenderer {
public:
  static constexpr std::size_t QUADS_PER_DRAW = FrameVertices::QUADS_PER_DRAW;
  // About once a second at the game's pace.
  static constexpr int REFRESH_FRAMES = 30;
  // Frames of fewer cells are made on the drawing thread: starting a thread costs about
  // as much as making a few hundred cells.
  static constexpr std::size_t CELLS_FOR_A_THREAD = 2048;

  BatchedRenderer(const sf::Font &font, CellGeometry geometry);

  // The target must be black or show the frame drawn last.
  bool draw(sf::RenderTarget &target, const CellFrame &frame) override;

private:
  // The glyph of every character of the frame, loaded on this thread: the glyph page is
  // its own.
  void learnGlyphs(const CellFrame &frame);
  // Makes the triangles unless another thread has taken that up: the making thread's
  // work, and the drawing thread's when that thread does not start.
  void takeUpMaking();
  // The count of quads made once it reaches wanted, or once the making ends.
  std::size_t quadsReady(std::size_t wanted);
  // Draws the quads, each call as soon as its quads are made.
  void drawVertices(sf::RenderTarget &target);

  FrameVertices vertices;
  // The frame shown last, whose triangles the vertices hold.
  CellFrame previous;
  sf::Vector2u previousSize;
  bool drawnOnce = false;
  int framesNotShown = 0;
  std::atomic<bool> makingTakenUp{false};
  sf::Thread maker;
};

} // namespace zv

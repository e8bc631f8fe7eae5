#pragma once
/// \file
/// A picture of one or more frames of the same size, drawn in a single colour over one
/// background colour. Sprites are read once from their files and owned by the resource
/// manager; everyone else holds a pointer.

#include <zv/CellFrame.h>
#include <zv/Frame.h>
#include <zv/ValueTypes.h>

#include <set>
#include <string>
#include <vector>

namespace zv {

/// A picture of one or more frames of the same size, drawn in a single colour over one
/// background colour.
class Sprite {
public:
  /// A sprite with room for at most maxFrameCount frames and none added yet.
  /// A negative count is taken as 0.
  explicit Sprite(int maxFrameCount);
  /// A sprite is held in one place, the resource manager, and objects point to it: none
  /// is copied.
  Sprite(const Sprite &) = delete;
  /// A sprite is held in one place: none is assigned.
  Sprite &operator=(const Sprite &) = delete;

  /// The width of every frame, in cells.
  int getWidth() const { return width; }
  /// Sets the width every frame must have.
  void setWidth(int newWidth) { width = newWidth; }
  /// The height of every frame, in cells.
  int getHeight() const { return height; }
  /// Sets the height every frame must have.
  void setHeight(int newHeight) { height = newHeight; }
  /// The colour the sprite's characters are drawn in (COLOR_DEFAULT until set): a named
  /// colour or any 24-bit one.
  CellColor getColor() const { return color; }
  /// Sets the colour the sprite's characters are drawn in.
  void setColor(CellColor newColor) { color = newColor; }
  /// The colour the cells under the sprite are painted in when its object draws a
  /// background (black until set).
  CellColor getBackground() const { return background; }
  /// Sets the colour the cells under the sprite are painted in.
  void setBackground(CellColor newBackground) { background = newBackground; }
  /// The label the sprite is found by ("NoName" until set).
  const std::string &getLabel() const { return label; }
  /// Sets the label the sprite is found by.
  void setLabel(const std::string &newLabel) { label = newLabel; }
  /// The number of frames added so far.
  int getFrameCount() const { return frameCount; }

  /// The frame at index, or the empty frame when there is none there: read in place, not
  /// copied, and good until the next addFrame(). Take a copy to keep it longer.
  const Frame &getFrame(int index) const;
  /// The frame at index to be drawn, or none. A frame the sprite lacks is handed out once,
  /// as the empty frame, whose drawing is refused with a warning; after that, none. The
  /// game draws the same frames every pass, so a sprite short of one would otherwise write
  /// that warning thirty times a second for as long as the game runs.
  const Frame *getFrameToDraw(int index) const;
  /// Appends a copy of the frame; -1 when the sprite is full or the size does not match.
  /// Returns 0 when appended; every refusal is logged, as is running out of memory (-1).
  int addFrame(const Frame &frame);

private:
  int width = 0;
  int height = 0;
  int maxFrameCount = 0;
  int frameCount = 0;
  CellColor color{COLOR_DEFAULT};
  CellColor background{BLACK};
  // Grows as frames arrive, so that a file claiming two billion frames costs nothing
  // until those frames are really there.
  std::vector<Frame> frames;
  // The indices of lacking frames already handed out to be drawn.
  mutable std::set<int> lackingDrawn;
  std::string label = "NoName";
};

} // namespace zv

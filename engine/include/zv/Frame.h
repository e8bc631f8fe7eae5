#pragma once
/// \file
/// One picture of a sprite: a rectangle of characters stored row after row.

#include <string>

namespace zv {

/// One picture of a sprite: a rectangle of characters stored row after row.
class Frame {
public:
  /// The empty frame, which stands for "no frame" wherever a frame is returned.
  Frame() = default;
  /// A frame of width columns and height rows, its characters row after row: the one for
  /// column x and row y is at index y * width + x of the string.
  Frame(int width, int height, std::string string);

  /// The number of columns.
  int getWidth() const { return width; }
  /// The number of rows.
  int getHeight() const { return height; }
  /// The characters, row after row.
  const std::string &getString() const { return string; }

private:
  int width = 0;
  int height = 0;
  std::string string;
};

} // namespace zv

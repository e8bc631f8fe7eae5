#pragma once
/// @file
/// Where the display's characters end up, in cells: a real window, or a grid in memory.

#include <zv/ValueTypes.h>

#include <memory>
#include <string>

namespace zv {

class InputSource;

/// A window of character cells that the display draws into.
class Surface {
public:
  /// Nothing to release here.
  virtual ~Surface() = default;

  /// A borderless window of so many cells across and down, the size of the desktop,
  /// cursor hidden, vertical sync on.
  virtual bool open(int columns, int rows, const std::string &title) = 0;
  /// A titled, decorated window of this many pixels, divided into so many cells. A
  /// surface that has no pixels of its own opens as open() does.
  virtual bool openWindowed(int columns, int rows, int widthPixels, int heightPixels,
                            const std::string &title) {
    (void)widthPixels;
    (void)heightPixels;
    return open(columns, rows, title);
  }
  /// Whether the window is open.
  virtual bool isOpen() const = 0;
  /// Closes the window; nothing when it is not open.
  virtual void close() = 0;
  /// Loads the font the characters are drawn with; false when it will not load.
  virtual bool loadFont(const std::string &fileName) = 0;
  /// One character with its cell's top-left corner at (column, row) of the window, both
  /// fractional; unless noBackground, its cell is painted black first.
  virtual void drawCell(float column, float row, char character, Color color,
                        bool noBackground) = 0;
  /// Shows the frame drawn so far, then starts the next one cleared to black.
  virtual void display() = 0;
  /// Clears the frame being drawn to black.
  virtual void clear() = 0;
  /// Whether a key held down sends its press again and again.
  virtual void setKeyRepeatEnabled(bool enabled) = 0;
  /// The input that belongs to this window.
  virtual std::unique_ptr<InputSource> makeInput() = 0;
};

} // namespace zv

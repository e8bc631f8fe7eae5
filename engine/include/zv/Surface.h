#pragma once
/// @file
/// Where the display's characters end up, in cells: a real window, or a grid in memory.

#include <zv/CellFrame.h>

#include <memory>
#include <string>

namespace zv {

class InputSource;

/// A window of character cells that the display hands each frame to, whole.
class Surface {
public:
  /// Nothing to release here.
  virtual ~Surface() = default;

  /// Opens the window, so many cells across and down, with this title; false when it
  /// cannot. A real window is borderless and the size of the desktop (the SFML window
  /// also hides the cursor and keeps to vertical sync).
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
  /// Shows the frame: a black window with the frame's cells painted over it in order,
  /// each with its top-left corner at its (column, row) of the window.
  virtual void present(const CellFrame &frame) = 0;
  /// Whether a key held down sends its press again and again.
  virtual void setKeyRepeatEnabled(bool enabled) = 0;
  /// The input that belongs to this window.
  virtual std::unique_ptr<InputSource> makeInput() = 0;
};

} // namespace zv

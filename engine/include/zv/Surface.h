#pragma once
// Where the display's characters end up, in cells: a real window, or a grid in memory.

#include <zv/ValueTypes.h>

#include <memory>
#include <string>

namespace zv {

class InputSource;

class Surface {
public:
  virtual ~Surface() = default;

  // A borderless window of so many cells across and down, cursor hidden, vertical sync on.
  virtual bool open(int columns, int rows, const std::string &title) = 0;
  virtual bool isOpen() const = 0;
  virtual void close() = 0;
  virtual bool loadFont(const std::string &fileName) = 0;
  // One character with its cell's top-left corner at (column, row) of the window, both
  // fractional; unless noBackground, its cell is painted black first.
  virtual void drawCell(float column, float row, char character, Color color,
                        bool noBackground) = 0;
  // Shows the frame drawn so far, then starts the next one cleared to black.
  virtual void display() = 0;
  virtual void clear() = 0;
  virtual void setKeyRepeatEnabled(bool enabled) = 0;
  // The input that belongs to this window.
  virtual std::unique_ptr<InputSource> makeInput() = 0;
};

} // namespace zv

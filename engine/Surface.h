#pragma once
// Where the display's characters end up: a real window, or a grid in memory.

#include "ValueTypes.h"

#include <memory>
#include <string>

namespace zv {

class InputSource;

class Surface {
public:
  virtual ~Surface() = default;

  // A borderless window of this size, cursor hidden, vertical sync on.
  virtual bool open(int widthPixels, int heightPixels, const std::string &title) = 0;
  virtual bool isOpen() const = 0;
  virtual void close() = 0;
  virtual bool loadFont(const std::string &fileName) = 0;
  // One character at pixel (x, y) of the window; unless noBackground, its cell is
  // painted black first.
  virtual void drawCell(float x, float y, float cellWidth, float cellHeight, unsigned characterSize,
                        char character, Color color, bool noBackground) = 0;
  // Shows the frame drawn so far, then starts the next one cleared to black.
  virtual void display() = 0;
  virtual void clear() = 0;
  virtual void setKeyRepeatEnabled(bool enabled) = 0;
  // The input that belongs to this window.
  virtual std::unique_ptr<InputSource> makeInput() = 0;
};

} // namespace zv

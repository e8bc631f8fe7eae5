#pragma once
/// \file
/// A window in memory, one cell per character, that tests read back as rows of text and
/// colours: the last frame shown, as the player would have seen it.

#include <zv/Surface.h>

#include <vector>

namespace zv {

class InputSource;

/// A surface that keeps its cells in memory: the frame being drawn and the frame last
/// shown, one character and colour a cell, for tests to read back. Its own input is
/// idle, nothing pressed and no event: a test or a replay gives the engine its input.
class MemorySurface : public Surface {
public:
  /// One cell of a frame.
  struct Cell {
    char character = ' '; ///< The character drawn last, a space where none was.
    Color color = BLACK;  ///< Its colour.
  };

  bool open(int columns, int rows, const std::string &title) override;
  bool isOpen() const override { return opened; }
  void close() override { opened = false; }
  bool loadFont(const std::string &fileName) override;
  void drawCell(float column, float row, char character, Color color, bool noBackground) override;
  void display() override;
  void clear() override;
  void setKeyRepeatEnabled(bool enabled) override { keyRepeat = enabled; }
  std::unique_ptr<InputSource> makeInput() override;

  /// Makes opening fail, as when no window can be created.
  void setOpenFails(bool fails) { openFails = fails; }
  /// The title the window was opened with.
  const std::string &getTitle() const { return title; }
  /// Whether key repeat is on, as the input manager left it.
  bool getKeyRepeat() const { return keyRepeat; }
  /// The cells across, as opened.
  int getColumns() const { return columns; }
  /// The cells down, as opened.
  int getRows() const { return rows; }
  /// How many frames were shown.
  int getFramesShown() const { return framesShown; }
  /// How many cells were drawn, over every frame.
  int getCellsDrawn() const { return cellsDrawn; }

  /// Row y of the frame last shown, as text; empty outside the window.
  std::string row(int y) const;
  /// A cell of the frame last shown; a blank one outside the window.
  Cell cell(int x, int y) const;
  /// Row y of the frame being drawn, not yet shown.
  std::string pendingRow(int y) const;
  /// A cell of the frame being drawn, not yet shown.
  Cell pendingCell(int x, int y) const;
  /// Whether some row of the frame last shown contains the text.
  bool shows(const std::string &text) const;

private:
  static std::string rowOf(const std::vector<Cell> &cells, int columns, int y);

  bool opened = false;
  bool openFails = false;
  bool keyRepeat = true;
  std::string title;
  int columns = 0;
  int rows = 0;
  int framesShown = 0;
  int cellsDrawn = 0;
  std::vector<Cell> back;
  std::vector<Cell> shown;
};

} // namespace zv

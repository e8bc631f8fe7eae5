#pragma once
/// @file
/// A window in memory, one cell per character, that tests read back as rows of text and
/// colours: the last frame shown, as the player would have seen it.

#include <zv/Surface.h>

#include <vector>

namespace zv {

class InputSource;

/// A grid of cells in memory in place of a window.
class MemorySurface : public Surface {
public:
  /// What one cell holds.
  struct Cell {
    /// The character; a blank when nothing is drawn.
    char character = ' ';
    /// Its colour.
    Color color = BLACK;
  };

  /// Makes both frames blank, so many cells across and down; false when made to fail.
  bool open(int columns, int rows, const std::string &title) override;
  /// Whether it is open.
  bool isOpen() const override { return opened; }
  /// Closes it; the frames stay to be read.
  void close() override { opened = false; }
  /// Any font loads.
  bool loadFont(const std::string &fileName) override;
  /// Writes the character into the cell its left half covers; outside the grid, nothing.
  void drawCell(float column, float row, char character, Color color, bool noBackground) override;
  /// The frame being drawn becomes the one shown.
  void display() override;
  /// Blanks the frame being drawn.
  void clear() override;
  /// Notes whether keys repeat.
  void setKeyRepeatEnabled(bool enabled) override { keyRepeat = enabled; }
  /// A ScriptedInput of its own.
  std::unique_ptr<InputSource> makeInput() override;

  /// Makes opening fail, as when no window can be created.
  void setOpenFails(bool fails) { openFails = fails; }
  /// The title it was opened with.
  const std::string &getTitle() const { return title; }
  /// Whether keys repeat.
  bool getKeyRepeat() const { return keyRepeat; }
  /// Cells across.
  int getColumns() const { return columns; }
  /// Cells down.
  int getRows() const { return rows; }
  /// How many frames were shown.
  int getFramesShown() const { return framesShown; }
  /// How many characters were handed to it, inside the grid or not.
  int getCellsDrawn() const { return cellsDrawn; }

  /// Row y of the frame last shown; empty outside the grid.
  std::string row(int y) const;
  /// A cell of the frame last shown; a blank outside the grid.
  Cell cell(int x, int y) const;
  /// Row y of the frame being drawn, not yet shown.
  std::string pendingRow(int y) const;
  /// A cell of the frame being drawn.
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

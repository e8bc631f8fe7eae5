#pragma once
/// \file
/// A window in memory that keeps the last frame shown, for tests to read back as rows of
/// text and colours, as the player would have seen it.

#include <zv/Surface.h>

#include <vector>

namespace zv {

class InputSource;

/// A surface that keeps the last frame it was handed, and reads it, or any frame of the
/// display, as a grid of whole cells: one character, colour and background a cell. Its own input is
/// idle, nothing pressed and no event: a test or a replay gives the engine its input.
class MemorySurface : public Surface {
public:
  /// One cell of a frame.
  struct Cell {
    char character = ' ';        ///< The character drawn last, a space where none was.
    Color color = BLACK;         ///< Its colour by name; WHITE for a colour none of the eight.
    CellColor trueColor{BLACK};  ///< Its colour, whichever of the 24-bit colours it is.
    CellColor background{BLACK}; ///< The colour the cell was last painted in under it.
  };

  /// Opens a grid in memory of so many cells across and down, with this title and a
  /// blank frame shown; false when setOpenFails() said so. Nothing appears on screen.
  bool open(int columns, int rows, const std::string &title) override;
  /// Whether the grid is open: from a successful open() to close().
  bool isOpen() const override { return opened; }
  /// Closes the grid; the frame last shown stays to be read.
  void close() override { opened = false; }
  /// Takes any font and loads nothing, as no character is drawn in pixels; always true.
  bool loadFont(const std::string &fileName) override;
  /// Keeps the frame as the frame last shown, for row(), cell() and getFrame(), and
  /// counts it and its cells.
  void present(const CellFrame &frame) override;
  /// Notes whether key repeat is on, for getKeyRepeat(); no key is ever held here.
  void setKeyRepeatEnabled(bool enabled) override { keyRepeat = enabled; }
  /// Input with nothing pressed and no event: a test or a replay gives the engine its
  /// own.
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
  /// How many cells were drawn, over every frame shown.
  int getCellsDrawn() const { return cellsDrawn; }
  /// The frame last shown, every cell as it was drawn.
  const CellFrame &getFrame() const { return frame; }

  /// Row y of the frame last shown, as text; empty outside the window.
  std::string row(int y) const;
  /// A cell of the frame last shown; a blank one outside the window.
  Cell cell(int x, int y) const;
  /// Row y of another frame (the display's, not yet shown) as this window would show it.
  std::string rowOf(const CellFrame &other, int y) const;
  /// A cell of another frame as this window would show it.
  Cell cellOf(const CellFrame &other, int x, int y) const;
  /// Row y of the frame last shown as its colours: each cell's colour and background as
  /// "#rrggbb/#rrggbb", the cells one blank apart; empty outside the window.
  std::string colorRow(int y) const;
  /// Whether some row of the frame last shown contains the text.
  bool shows(const std::string &text) const;

private:
  // The frame as whole cells, row after row: a character lies in the cell its top-left
  // corner falls in, and the last one drawn there shows.
  std::vector<Cell> gridOf(const CellFrame &other) const;
  std::string textOf(const std::vector<Cell> &grid, int y) const;
  // The frame last shown as whole cells, made when first read: most frames are never read.
  const std::vector<Cell> &shownGrid() const;

  bool opened = false;
  bool openFails = false;
  bool keyRepeat = true;
  std::string title;
  int columns = 0;
  int rows = 0;
  int framesShown = 0;
  int cellsDrawn = 0;
  CellFrame frame;
  mutable std::vector<Cell> shown;
  mutable bool shownMade = false;
};

} // namespace zv

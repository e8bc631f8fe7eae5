#pragma once
/// @file
/// Turns the window into a grid of character cells and draws coloured characters,
/// strings and sprite frames into it at world positions.

#include <zv/CellFrame.h>
#include <zv/Frame.h>
#include <zv/Manager.h>
#include <zv/ValueTypes.h>

#include <memory>
#include <string>

namespace zv {

class Surface;
struct Settings;

/// The window's title unless the settings give another.
const char WINDOW_TITLE_DEFAULT[] = "Zorvan";
/// The font file unless the settings give another.
const char FONT_FILE_DEFAULT[] = "zv-font.ttf";
/// The width of a cell, in pixels, that the window's cells come close to.
const int CELL_WIDTH_PIXELS = 15;
/// The height of a cell, in pixels, that the window's cells come close to.
const int CELL_HEIGHT_PIXELS = 25;

/// Where a string stands against the position it is drawn at.
enum Justification : int {
  /// Starts at the position.
  LEFT_JUSTIFIED = 0,
  /// Its middle character is at the position.
  CENTER_JUSTIFIED = 1,
  /// Ends just before the position.
  RIGHT_JUSTIFIED = 2,
};

/// The character display: the window as cells, and the drawing calls.
class DisplayManager : public Manager {
public:
  /// The one display.
  static DisplayManager &getInstance();
  /// Releases the surface.
  ~DisplayManager() override;

  /// Starts with the default settings' window: the SFML window on the desktop.
  int startUp() override;
  /// Measures the desktop on the platform in use and logs the window's size, makes the
  /// cells from it, then opens this surface (the SFML window on the desktop when none)
  /// with the settings' title, window size and font. 0 at once when the window is
  /// already open; -1 when no window opens or the font does not load.
  int startUp(std::unique_ptr<Surface> window, const Settings &settings);
  /// Closes the window; the surface stays, to be read, until the next start-up.
  void shutDown() override;

  /// The surface drawn into; none before the first start-up.
  Surface *getSurface() const { return surface.get(); }
  /// Whether the window is open.
  bool hasWindow() const;

  /// Cells across the window.
  int getHorizontal() const { return horizontalCells; }
  /// Cells down the window.
  int getVertical() const { return verticalCells; }
  /// Pixels across the window.
  int getHorizontalPixels() const { return horizontalPixels; }
  /// Pixels down the window.
  int getVerticalPixels() const { return verticalPixels; }
  /// One cell's width (x) and height (y) in pixels, fractional: the window's pixels
  /// shared among its cells, derived once at start-up.
  Vector getCellSize() const { return cellSize; }
  /// The desktop's size in pixels as measured at start-up; false when no display
  /// answered.
  bool getDesktopSize(int &width, int &height) const;
  /// Whether a character drawn at this cell of the window, fractional, can colour any of
  /// its pixels: a glyph reaches a little beyond its cell, never two cells.
  bool cellShows(float column, float row) const;

  /// Draws one character at a world position; -1 without a window. The colour is one of
  /// the eight named colours or any 24-bit one; unless noBackground, the cell is painted
  /// in the background colour (black unless given) before the character.
  int drawCh(Vector where, char character, CellColor color, bool noBackground,
             CellColor background = CellColor(BLACK)) const;
  /// Draws a string on one row from a world position, its colours as drawCh() takes
  /// them; -1 without a window.
  int drawString(Vector where, const std::string &text, Justification justification,
                 CellColor color, bool noBackground, CellColor background = CellColor(BLACK)) const;
  /// Draws a frame row by row from a world position, or centred on it, leaving out the
  /// transparent character ('0' for none); -1 without a window or for an empty frame.
  ///
  /// Not centred, the frame's top-left character is drawn at the position. Centred, it is
  /// drawn half the frame's size less half a cell up and left of it, so a frame of odd
  /// width lands on whole cells around the position (width 3 at x = 10: cells 9, 10 and
  /// 11) and one of even width half a cell left of them (width 4 at x = 10: characters at
  /// 8.5 to 11.5, which a window draws half a cell off its grid and a MemorySurface keeps
  /// in cells 8 to 11); the same holds for heights, upwards. An even-sized frame centred
  /// on a position half a cell on (x = 10.5) lands on whole cells (9 to 12). Its colours
  /// are as drawCh() takes them.
  int drawFrame(Vector where, const Frame &frame, bool centered, CellColor color, char transparency,
                bool noBackground, CellColor background = CellColor(BLACK)) const;
  /// Hands the frame drawn so far to the surface to show and starts the next one blank;
  /// -1 without a window.
  int swapBuffers();
  /// The cells drawn since the last swapBuffers(), not yet shown.
  const CellFrame &getFrame() const { return drawing; }

private:
  DisplayManager();
  // Measures the desktop, or takes the window's own size, and derives the cells from it.
  void measure(const Settings &settings);

  // Adds a character at (column, row) of the window to the frame, when it can show there.
  void addCell(float column, float row, char character, CellColor color, bool noBackground,
               CellColor background) const;

  std::unique_ptr<Surface> surface;
  // The frame is what the display gives out, not what it is: objects draw through a
  // const display, and the drawing calls add to it.
  mutable CellFrame drawing;
  bool desktopFound = false;
  int horizontalPixels = 0;
  int verticalPixels = 0;
  int horizontalCells = 0;
  int verticalCells = 0;
  int desktopWidth = 0;
  int desktopHeight = 0;
  Vector cellSize;
};

} // namespace zv

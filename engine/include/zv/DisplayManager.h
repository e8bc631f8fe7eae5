#pragma once
// Turns the window into a grid of character cells and draws coloured characters,
// strings and sprite frames into it at world positions.

#include <zv/Frame.h>
#include <zv/Manager.h>
#include <zv/ValueTypes.h>

#include <memory>
#include <string>

namespace zv {

class Surface;

const char WINDOW_TITLE_DEFAULT[] = "Zorvan";
const char FONT_FILE_DEFAULT[] = "zv-font.ttf";
const int CELL_WIDTH_PIXELS = 15;
const int CELL_HEIGHT_PIXELS = 25;

enum Justification : int {
  LEFT_JUSTIFIED = 0,
  CENTER_JUSTIFIED = 1,
  RIGHT_JUSTIFIED = 2,
};

class DisplayManager : public Manager {
public:
  static DisplayManager &getInstance();
  ~DisplayManager() override;

  // Opens the window and loads the font; 0 at once when the window is already open.
  int startUp() override;
  void shutDown() override;

  // Measures the desktop again and derives the cells from it, as construction does.
  void measureDesktop();
  // The real window, chosen by the program's entry before anything starts; a display
  // that has no surface of its own takes it at start-up. Without one it cannot start.
  static void useWindow(std::unique_ptr<Surface> window);
  // Draws into this surface from the next start-up on, as tests do.
  void useSurface(std::unique_ptr<Surface> replacement);
  Surface *getSurface() const { return surface.get(); }
  bool hasWindow() const;

  int getHorizontal() const { return horizontalCells; }
  int getVertical() const { return verticalCells; }
  int getHorizontalPixels() const { return horizontalPixels; }
  int getVerticalPixels() const { return verticalPixels; }
  // Whether a character drawn at this cell of the window, fractional, can colour any of
  // its pixels: a glyph reaches a little beyond its cell, never two cells.
  bool cellShows(float column, float row) const;

  int drawCh(Vector where, char character, Color color, bool noBackground) const;
  int drawString(Vector where, const std::string &text, Justification justification, Color color,
                 bool noBackground) const;
  int drawFrame(Vector where, const Frame &frame, bool centered, Color color, char transparency,
                bool noBackground) const;
  int swapBuffers();

private:
  DisplayManager();

  std::unique_ptr<Surface> surface;
  bool desktopFound = false;
  int horizontalPixels = 0;
  int verticalPixels = 0;
  int horizontalCells = 0;
  int verticalCells = 0;
};

} // namespace zv

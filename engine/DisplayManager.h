#pragma once
// Turns the window into a grid of character cells and draws coloured characters,
// strings and sprite frames into it at world positions.

#include "Frame.h"
#include "Manager.h"
#include "ValueTypes.h"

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
  // Draws into this surface from the next start-up on; the real window otherwise.
  void useSurface(std::unique_ptr<Surface> replacement);
  Surface *getSurface() const { return surface.get(); }
  bool hasWindow() const;

  int getHorizontal() const { return horizontalCells; }
  int getVertical() const { return verticalCells; }
  int getHorizontalPixels() const { return horizontalPixels; }
  int getVerticalPixels() const { return verticalPixels; }
  float getCellWidth() const;
  float getCellHeight() const;

  int drawCh(Vector where, char character, Color color, bool noBackground) const;
  int drawString(Vector where, const std::string &text, Justification justification, Color color,
                 bool noBackground) const;
  int drawFrame(Vector where, Frame frame, bool centered, Color color, char transparency,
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

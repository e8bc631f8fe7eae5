#include <zv/DisplayManager.h>

#include "Files.h"
#include "defaults/Defaults.h"
#include <zv/LogManager.h>
#include <zv/Platform.h>
#include <zv/Settings.h>
#include <zv/Surface.h>
#include <zv/WorldManager.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace zv {

DisplayManager::DisplayManager() {
  setType("DisplayManager");
}

DisplayManager::~DisplayManager() = default;

DisplayManager &DisplayManager::getInstance() {
  static DisplayManager instance;
  return instance;
}

void DisplayManager::measure(const Settings &settings) {
  int width = 0, height = 0;
  desktopFound = Platform::get().getDesktopSize(width, height);
  if (!desktopFound)
    width = height = 0;
  desktopWidth = width;
  desktopHeight = height;
  if (desktopFound && settings.windowed) {
    width = settings.windowed->width;
    height = settings.windowed->height;
  }
  horizontalPixels = width;
  verticalPixels = height;
  LogManager::getInstance().writeLog("INFO  DisplayManger::DisplayManger(): Window size: %d, %d",
                                     width, height);
  // A screen smaller than one cell still has one, or the cell size would be infinite.
  const auto fitting = [](int pixels, float cell) {
    return std::max(1, static_cast<int>(static_cast<float>(pixels) / cell));
  };
  const CellPixels standard;
  const int standardColumns = fitting(width, standard.width);
  const int standardRows = fitting(height, standard.height);
  horizontalCells =
      settings.cells ? settings.cells->columns : fitting(width, settings.cellPixels.width);
  verticalCells =
      settings.cells ? settings.cells->rows : fitting(height, settings.cellPixels.height);
  // Every cell an equal share of the window's pixels, as the window draws them.
  cellSize = Vector(static_cast<float>(width) / static_cast<float>(horizontalCells),
                    static_cast<float>(height) / static_cast<float>(verticalCells));
  // The log of a game in the default cells reads as it always has.
  if (horizontalCells != standardColumns || verticalCells != standardRows)
    LogManager::getInstance().writeLog(
        "INFO  DisplayManager::startUp(): %d x %d cells of %.2f x %.2f pixels", horizontalCells,
        verticalCells, static_cast<double>(cellSize.x), static_cast<double>(cellSize.y));
}

bool DisplayManager::getDesktopSize(int &width, int &height) const {
  if (!desktopFound)
    return false;
  width = desktopWidth;
  height = desktopHeight;
  return true;
}

bool DisplayManager::hasWindow() const {
  return surface && surface->isOpen();
}

namespace {
// The game's font file, or the installed font when the game has none here.
bool loadFont(Surface &surface, const Settings &settings) {
  const std::string &fontFile = settings.fontFile;
  if (!fontFile.empty() && surface.loadFont(fontFile))
    return true;
  // A game with no font file of its own draws with the installed one.
  std::error_code error;
  if (!fontFile.empty() && std::filesystem::exists(fontFile, error))
    return false;
  const std::string installed = findDefaultFont(settings.fontFolders);
  if (installed.empty() || !surface.loadFont(installed))
    return false;
  LogManager::getInstance().writeLog(
      "INFO  DisplayManager::startUp(): no font file \"%s\" in %s, so the characters are drawn "
      "with the installed font %s",
      fontFile.c_str(), workingDirectory().c_str(), installed.c_str());
  return true;
}
} // namespace

int DisplayManager::startUp() {
  return startUp(nullptr, Settings());
}

void endRunWithoutWindow() {
  LogManager &log = LogManager::getInstance();
  log.writeLog("Error  DisplayWindow::StartUp(): Could not create winodw");
  log.flushNow();
  std::_Exit(0);
}

int DisplayManager::startUp(std::unique_ptr<Surface> window, const Settings &settings) {
  if (hasWindow())
    return 0;
  LogManager &log = LogManager::getInstance();
  if (settings.windowed && (settings.windowed->width < 1 || settings.windowed->height < 1)) {
    log.writeLog("Error  DisplayManager::startUp(): a window of %d x %d pixels cannot open",
                 settings.windowed->width, settings.windowed->height);
    return -1;
  }
  const CellPixels &cell = settings.cellPixels;
  // Written so that a size that is not a number is refused too.
  if (!(cell.width >= 1 && cell.height >= 1 && std::isfinite(cell.width) &&
        std::isfinite(cell.height))) {
    log.writeLog("Error  DisplayManager::startUp(): cells of %g x %g pixels cannot be drawn",
                 static_cast<double>(cell.width), static_cast<double>(cell.height));
    return -1;
  }
  if (settings.cells && (settings.cells->columns < 1 || settings.cells->rows < 1)) {
    log.writeLog("Error  DisplayManager::startUp(): a grid of %d x %d cells cannot be drawn",
                 settings.cells->columns, settings.cells->rows);
    return -1;
  }
  measure(settings);
  if (settings.cells && desktopFound &&
      (horizontalCells > horizontalPixels || verticalCells > verticalPixels)) {
    log.writeLog("Error  DisplayManager::startUp(): a grid of %d x %d cells does not fit in %d x "
                 "%d pixels",
                 horizontalCells, verticalCells, horizontalPixels, verticalPixels);
    return -1;
  }
  surface =
      window ? std::move(window) : makeDefaultSurface(desktopFound, desktopWidth, desktopHeight);
  // Without a display the windowing library would abort the process, so it is not asked.
  const bool opened =
      desktopFound &&
      (settings.windowed ? surface->openWindowed(horizontalCells, verticalCells, horizontalPixels,
                                                 verticalPixels, settings.title)
                         : surface->open(horizontalCells, verticalCells, settings.title));
  if (!opened) {
    log.writeLog("Error  DisplayWindow::StartUp(): Could not create winodw");
    if (!desktopFound) {
      // The game ends before its window shows anything, so the terminal hears why.
      const char *display = std::getenv("DISPLAY");
      std::fprintf(stderr,
                   "Could not create the game's window on the display %s: no display answers\n",
                   display && *display ? display : "(DISPLAY is not set)");
    }
    return -1;
  }
  const char *font = settings.fontFile.c_str();
  if (!loadFont(*surface, settings)) {
    std::string problem = whyNotReadable(settings.fontFile);
    if (problem.empty())
      problem = "Not a font the window can draw with";
    log.writeLog("Error  DisplayManager::StartUp(): Could not load font from file: %s. %s", font,
                 problem.c_str());
    // The game ends before its window shows anything, so the terminal hears it too.
    std::fprintf(stderr, "Could not load the font file %s from the working directory %s: %s\n",
                 font, workingDirectory().c_str(), problem.c_str());
    return -1;
  }
  return Manager::startUp();
}

void DisplayManager::shutDown() {
  if (surface)
    surface->close();
  Manager::shutDown();
}

namespace {
// Cells this far beyond the window's edges can still reach into it.
const float MARGIN_CELLS = 2.0f;

// The indices i from first on, below count, for which start + i lies strictly between
// low and high; a range a little too wide does no harm, as every cell is tested again.
void visibleRange(float start, float low, float high, long long count, long long &first,
                  long long &last) {
  const double from = std::ceil(static_cast<double>(low) - static_cast<double>(start)) - 1;
  const double to = std::floor(static_cast<double>(high) - static_cast<double>(start)) + 1;
  first = from < 0 ? 0 : (from > static_cast<double>(count) ? count : static_cast<long long>(from));
  last = to < 0 ? 0 : (to > static_cast<double>(count) ? count : static_cast<long long>(to));
}
} // namespace

bool DisplayManager::cellShows(float column, float row) const {
  return column > -MARGIN_CELLS && column < static_cast<float>(horizontalCells) + MARGIN_CELLS &&
         row > -MARGIN_CELLS && row < static_cast<float>(verticalCells) + MARGIN_CELLS;
}

void DisplayManager::addCell(float column, float row, char character, CellColor color,
                             bool noBackground, CellColor background) const {
  if (cellShows(column, row))
    drawing.add({column, row, character, color, noBackground, background});
}

int DisplayManager::drawCh(Vector where, char character, CellColor color, bool noBackground,
                           CellColor background) const {
  if (!hasWindow()) {
    LogManager::getInstance().writeLog("Error  DsiplayManager::drawCh: window not loaded");
    return -1;
  }
  const Vector corner = WorldManager::getInstance().getView().corner;
  addCell(where.x - corner.x, where.y - corner.y, character, color, noBackground, background);
  return 0;
}

int DisplayManager::drawString(Vector where, const std::string &text, Justification justification,
                               CellColor color, bool noBackground, CellColor background) const {
  const float length = static_cast<float>(text.size());
  float start = where.x;
  if (justification == CENTER_JUSTIFIED)
    start = where.x - static_cast<float>(text.size() / 2);
  else if (justification == RIGHT_JUSTIFIED)
    start = where.x - length;
  const long long count = static_cast<long long>(text.size());
  long long first = 0, last = count;
  // Only the characters inside the window are visited, each drawn as drawCh() draws it,
  // the window and the view asked once for the text.
  if (hasWindow()) {
    const Vector corner = WorldManager::getInstance().getView().corner;
    visibleRange(start - corner.x, -MARGIN_CELLS,
                 static_cast<float>(horizontalCells) + MARGIN_CELLS, count, first, last);
    const float row = where.y - corner.y;
    for (long long i = first; i < last; ++i)
      addCell((start + static_cast<float>(i)) - corner.x, row, text[static_cast<size_t>(i)], color,
              noBackground, background);
    return 0;
  }
  // Without a window the first character fails and says so.
  for (long long i = first; i < last; ++i) {
    const char character = text[static_cast<size_t>(i)];
    if (drawCh(Vector(start + static_cast<float>(i), where.y), character, color, noBackground,
               background) != 0) {
      LogManager::getInstance().writeLog(
          "Error  DisplayManager::drawString() could not draw character %c", character);
      return -1;
    }
  }
  return 0;
}

int DisplayManager::drawFrame(Vector where, const Frame &frame, bool centered, CellColor color,
                              char transparency, bool noBackground, CellColor background) const {
  const std::string &cells = frame.getString();
  if (cells.empty()) {
    LogManager::getInstance().writeLog(
        "WARN  DisplayManager::drawFrame() Tried to draw empty frame");
    return -1;
  }
  const long long width = frame.getWidth();
  const long long height = frame.getHeight();
  // Odd sizes centred land on whole cells, even ones half a cell up and left of them.
  Vector offset;
  if (centered)
    offset = Vector(static_cast<float>(frame.getWidth()) * 0.5f - 0.5f,
                    static_cast<float>(frame.getHeight()) * 0.5f - 0.5f);
  const float left = where.x - offset.x;
  const float top = where.y - offset.y;
  long long firstRow = 0, lastRow = height, firstColumn = 0, lastColumn = width;
  // A frame far larger than the window costs what its visible part costs.
  const bool open = hasWindow();
  const Vector corner = WorldManager::getInstance().getView().corner;
  if (open) {
    visibleRange(top - corner.y, -MARGIN_CELLS, static_cast<float>(verticalCells) + MARGIN_CELLS,
                 height, firstRow, lastRow);
    visibleRange(left - corner.x, -MARGIN_CELLS, static_cast<float>(horizontalCells) + MARGIN_CELLS,
                 width, firstColumn, lastColumn);
  }
  for (long long r = firstRow; r < lastRow; ++r) {
    for (long long c = firstColumn; c < lastColumn; ++c) {
      const long long k = r * width + c;
      if (static_cast<unsigned long long>(k) >= cells.size())
        return 0;
      const char character = cells[static_cast<size_t>(k)];
      if (transparency != '0' && character == transparency)
        continue;
      const Vector at(left + static_cast<float>(c), top + static_cast<float>(r));
      if (!open) {
        drawCh(at, character, color, noBackground, background);
        LogManager::getInstance().writeLog(
            "WARN  DisplayManager::drawFrame Could not draw character %d from frame %s",
            static_cast<int>(k), cells.c_str());
        return -1;
      }
      // Drawn as drawCh() draws it, the window and the view asked once for the frame.
      addCell(at.x - corner.x, at.y - corner.y, character, color, noBackground, background);
    }
  }
  return 0;
}

int DisplayManager::swapBuffers() {
  if (!hasWindow()) {
    LogManager::getInstance().writeLog("Error  DisplayManager::swapBuffers window not loaded");
    return -1;
  }
  surface->present(drawing);
  drawing.clear();
  return 0;
}

} // namespace zv

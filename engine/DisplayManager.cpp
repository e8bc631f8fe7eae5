#include "DisplayManager.h"

#include "Files.h"
#include "LogManager.h"
#include "Platform.h"
#include "SfmlSurface.h"
#include "WorldManager.h"

#include <algorithm>
#include <cstdio>

namespace zv {

DisplayManager::DisplayManager() {
  setType("DisplayManager");
  measureDesktop();
}

DisplayManager::~DisplayManager() = default;

DisplayManager &DisplayManager::getInstance() {
  static DisplayManager instance;
  return instance;
}

void DisplayManager::measureDesktop() {
  int width = 0, height = 0;
  desktopFound = Platform::get().getDesktopSize(width, height);
  if (!desktopFound)
    width = height = 0;
  horizontalPixels = width;
  verticalPixels = height;
  LogManager::getInstance().writeLog("INFO  DisplayManger::DisplayManger(): Window size: %d, %d",
                                     width, height);
  // A screen smaller than one cell still has one, or the cell size would be infinite.
  horizontalCells = std::max(1, static_cast<int>(width / static_cast<float>(CELL_WIDTH_PIXELS)));
  verticalCells = std::max(1, static_cast<int>(height / static_cast<float>(CELL_HEIGHT_PIXELS)));
}

void DisplayManager::useSurface(std::unique_ptr<Surface> replacement) {
  surface = std::move(replacement);
}

bool DisplayManager::hasWindow() const {
  return surface && surface->isOpen();
}

int DisplayManager::startUp() {
  if (hasWindow())
    return 0;
  LogManager &log = LogManager::getInstance();
  // Without a display the windowing library would abort the process, so it is not asked.
  if (!surface && desktopFound)
    surface = std::make_unique<SfmlSurface>();
  if (!desktopFound || !surface->open(horizontalPixels, verticalPixels, WINDOW_TITLE_DEFAULT)) {
    log.writeLog("Error  DisplayWindow::StartUp(): Could not create winodw");
    return -1;
  }
  if (!surface->loadFont(FONT_FILE_DEFAULT)) {
    log.writeLog("Error  DisplayManager::StartUp(): Could not load font from file: %s.",
                 FONT_FILE_DEFAULT);
    // The game ends before its window shows anything, so the terminal hears it too.
    std::fprintf(stderr, "Could not load the font file %s from the working directory %s\n",
                 FONT_FILE_DEFAULT, workingDirectory().c_str());
    return -1;
  }
  return Manager::startUp();
}

void DisplayManager::shutDown() {
  if (surface)
    surface->close();
  Manager::shutDown();
}

float DisplayManager::getCellWidth() const {
  return static_cast<float>(horizontalPixels) / static_cast<float>(horizontalCells);
}

float DisplayManager::getCellHeight() const {
  return static_cast<float>(verticalPixels) / static_cast<float>(verticalCells);
}

int DisplayManager::drawCh(Vector where, char character, Color color, bool noBackground) const {
  if (!hasWindow()) {
    LogManager::getInstance().writeLog("Error  DsiplayManager::drawCh: window not loaded");
    return -1;
  }
  const Vector corner = WorldManager::getInstance().getView().corner;
  const float cellWidth = getCellWidth();
  const float cellHeight = getCellHeight();
  const float x = cellWidth * (where.x - corner.x);
  const float y = cellHeight * (where.y - corner.y);
  const int smaller = static_cast<int>(cellWidth < cellHeight ? cellWidth : cellHeight);
  surface->drawCell(x, y, cellWidth, cellHeight, static_cast<unsigned>(2 * smaller), character,
                    color, noBackground);
  return 0;
}

int DisplayManager::drawString(Vector where, const std::string &text, Justification justification,
                               Color color, bool noBackground) const {
  const float length = static_cast<float>(text.size());
  float start = where.x;
  if (justification == CENTER_JUSTIFIED)
    start = where.x - static_cast<float>(text.size() / 2);
  else if (justification == RIGHT_JUSTIFIED)
    start = where.x - length;
  for (size_t i = 0; i < text.size(); ++i) {
    if (drawCh(Vector(start + static_cast<float>(i), where.y), text[i], color, noBackground) != 0) {
      LogManager::getInstance().writeLog(
          "Error  DisplayManager::drawString() could not draw character %c", text[i]);
      return -1;
    }
  }
  return 0;
}

int DisplayManager::drawFrame(Vector where, Frame frame, bool centered, Color color,
                              char transparency, bool noBackground) const {
  const std::string &cells = frame.getString();
  if (cells.empty()) {
    LogManager::getInstance().writeLog(
        "WARN  DisplayManager::drawFrame() Tried to draw empty frame");
    return -1;
  }
  const int width = frame.getWidth();
  const int height = frame.getHeight();
  Vector offset;
  if (centered)
    offset = Vector(width * 0.5f - 0.5f, height * 0.5f - 0.5f);
  for (int r = 0; r < height; ++r) {
    for (int c = 0; c < width; ++c) {
      const int k = r * width + c;
      if (static_cast<size_t>(k) >= cells.size())
        return 0;
      const char character = cells[static_cast<size_t>(k)];
      if (transparency != '0' && character == transparency)
        continue;
      const Vector at(where.x - offset.x + static_cast<float>(c),
                      where.y - offset.y + static_cast<float>(r));
      if (drawCh(at, character, color, noBackground) != 0) {
        LogManager::getInstance().writeLog(
            "WARN  DisplayManager::drawFrame Could not draw character %d from frame %s", k,
            cells.c_str());
        return -1;
      }
    }
  }
  return 0;
}

int DisplayManager::swapBuffers() {
  if (!hasWindow()) {
    LogManager::getInstance().writeLog("Error  DisplayManager::swapBuffers window not loaded");
    return -1;
  }
  surface->display();
  surface->clear();
  return 0;
}

} // namespace zv

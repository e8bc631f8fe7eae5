#include "OverviewMap.h"

#include "GameTags.h"
#include "Path.h"
#include "PathState.h"
#include "PerGame.h"
#include "ScreenSpace.h"
#include <zv/DisplayManager.h>
#include <zv/Sprite.h>
#include <zv/WorldManager.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

struct MapShown {
  bool shown = false;
};

// The map's inside, in cells: a quarter of the view's width, and three fifths as many
// rows, so that the square world shows square in cells 15 pixels wide and 25 high.
const int FEWEST_COLUMNS = 12;
const int MOST_COLUMNS = 60;
const int FEWEST_ROWS = 6;

struct MapGrid {
  int columns = 0;
  int rows = 0;
  std::vector<char> cells;
  std::vector<zv::Color> colors;

  size_t at(int column, int row) const {
    return static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column);
  }
  void put(int column, int row, char character, zv::Color color) {
    if (column < 0 || row < 0 || column >= columns || row >= rows)
      return;
    cells[at(column, row)] = character;
    colors[at(column, row)] = color;
  }
};

void insideSize(int &columns, int &rows) {
  const zv::Box view = zv::WorldManager::getInstance().getView();
  columns = std::clamp(static_cast<int>(view.getWidth()) / 4, FEWEST_COLUMNS, MOST_COLUMNS);
  const int roomy = static_cast<int>(wholeRows()) / 2 - 2;
  rows = std::clamp(static_cast<int>(std::lround(columns * 0.6)), FEWEST_ROWS,
                    std::max(FEWEST_ROWS, roomy));
}

// The map's cell of a world place.
void onMap(const MapGrid &grid, zv::Vector where, int &column, int &row) {
  const zv::Box world = zv::WorldManager::getInstance().getBoundary();
  column = static_cast<int>(
      std::floor((where.x - world.corner.x) / world.getWidth() * static_cast<float>(grid.columns)));
  row = static_cast<int>(
      std::floor((where.y - world.corner.y) / world.getHeight() * static_cast<float>(grid.rows)));
}

void putAt(MapGrid &grid, zv::Vector where, char character, zv::Color color) {
  int column = 0, row = 0;
  onMap(grid, where, column, row);
  grid.put(column, row, character, color);
}

void putViewOutline(MapGrid &grid) {
  const zv::Box view = zv::WorldManager::getInstance().getView();
  int left = 0, top = 0, right = 0, bottom = 0;
  onMap(grid, view.corner, left, top);
  onMap(grid, view.farCorner - zv::Vector(1, 1), right, bottom);
  for (int column = left; column <= right; ++column) {
    grid.put(column, top, '-', zv::CYAN);
    grid.put(column, bottom, '-', zv::CYAN);
  }
  for (int row = top; row <= bottom; ++row) {
    grid.put(left, row, '|', zv::CYAN);
    grid.put(right, row, '|', zv::CYAN);
  }
}

void putRoad(MapGrid &grid) {
  // A road could not hold more nodes than the world holds objects.
  int left = 5000;
  for (const Path *node = getPathState().head; node && node->getNext() && left > 0;
       node = node->getNext(), --left) {
    // Each step of the road, not only its nodes, so that it reads as one line.
    const zv::Vector from = node->getPosition();
    const zv::Vector to = node->getNext()->getPosition();
    for (int part = 0; part < 4; ++part)
      putAt(grid, from + (to - from) * (static_cast<float>(part) / 4), '#', zv::YELLOW);
  }
}

void putGoal(MapGrid &grid) {
  if (const Path *goal = getPathState().end)
    putAt(grid, goal->getPosition(), '@', zv::RED);
}

// Each object of the tag, in its sprite's colour or, without one or when its own is not
// wanted, in the colour given.
void putTagged(MapGrid &grid, zv::Tags tag, char character, zv::Color color, bool ownColor) {
  static std::vector<zv::Object *> found;
  zv::WorldManager::getInstance().findTagged(tag, found);
  for (const zv::Object *object : found) {
    const zv::Sprite *look = object->getSprite();
    putAt(grid, object->getPosition(), character,
          look && ownColor ? look->getColor().getNamed() : color);
  }
}

} // namespace

void toggleOverviewMap() {
  perGame<MapShown>().shown = !perGame<MapShown>().shown;
}

bool isOverviewMapShown() {
  return perGame<MapShown>().shown;
}

zv::Box overviewMapBox() {
  int columns = 0, rows = 0;
  insideSize(columns, rows);
  const float bottom = wholeRows();
  return zv::Box(zv::Vector(-0.5f, bottom - static_cast<float>(rows + 2) - 0.5f),
                 zv::Vector(static_cast<float>(columns + 2) - 0.5f, bottom - 0.5f));
}

void drawOverviewMap() {
  if (!isOverviewMapShown())
    return;
  MapGrid grid;
  insideSize(grid.columns, grid.rows);
  grid.cells.assign(grid.at(0, grid.rows), ' ');
  grid.colors.assign(grid.cells.size(), zv::WHITE);
  // What matters more over what matters less, where they share a cell: the enemies
  // over the road, the towers over them, the goal over everything.
  putViewOutline(grid);
  putRoad(grid);
  // Red, whatever their kind: what the towers are for.
  putTagged(grid, ENEMY_TAG, '.', zv::RED, false);
  putTagged(grid, TOWER_TAG, 'T', zv::GREEN, true);
  putGoal(grid);

  const zv::DisplayManager &display = zv::DisplayManager::getInstance();
  const zv::Box box = overviewMapBox();
  const zv::Vector topLeft =
      zv::WorldManager::getInstance().getView().corner + box.corner + zv::Vector(0.5f, 0.5f);
  const std::string title = "+ Map (M) ";
  std::string edge = "+" + std::string(static_cast<size_t>(grid.columns), '-') + "+";
  const std::string top = title.size() < edge.size() ? title + edge.substr(title.size()) : edge;
  display.drawString(topLeft, top, zv::LEFT_JUSTIFIED, zv::WHITE, false);
  for (int row = 0; row < grid.rows; ++row) {
    const zv::Vector at = topLeft + zv::Vector(0, static_cast<float>(row + 1));
    display.drawCh(at, '|', zv::WHITE, false);
    for (int column = 0; column < grid.columns; ++column) {
      const size_t cell = grid.at(column, row);
      display.drawCh(at + zv::Vector(static_cast<float>(column + 1), 0), grid.cells[cell],
                     grid.colors[cell], false);
    }
    display.drawCh(at + zv::Vector(static_cast<float>(grid.columns + 1), 0), '|', zv::WHITE, false);
  }
  display.drawString(topLeft + zv::Vector(0, static_cast<float>(grid.rows + 1)), edge,
                     zv::LEFT_JUSTIFIED, zv::WHITE, false);
}

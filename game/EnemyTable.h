#pragma once
// The title screen's table of the enemy kinds: each one's picture, speed, health at the
// first wave and reward, so that the player knows them before they come.

#include <zv/ValueTypes.h>

#include <string>
#include <vector>

namespace zv {
class Object;
}

// One piece of a row of the table, in its own colour.
struct TablePiece {
  std::string text;
  zv::Color color = zv::WHITE;
};

// The table's rows: a heading, then one row a kind, its speed in cells a second at this
// pass length; every row is ENEMY_TABLE_WIDTH characters or fewer.
std::vector<std::vector<TablePiece>> enemyTableRows(int passMilliseconds);
const int ENEMY_TABLE_WIDTH = 49;

// Draws the table above the title picture, centred on it, with a blank row between; a
// screen too low for that, and a title without its picture, show no table.
void drawEnemyTable(const zv::Object &title);

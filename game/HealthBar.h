#pragma once
// The bar under every enemy: how much of the health it began with it has left, a cell a
// third, its colour stepping from green through yellow to red as the health goes.

#include <zv/ValueTypes.h>

#include <string>

class Enemy;

// Cells across the bar, whatever the enemy's size.
const int HEALTH_BAR_CELLS = 3;

struct HealthBarLook {
  std::string cells; // '-' for each third left, '.' for each third gone
  zv::Color color = zv::GREEN;
};

// The bar for so much health left of so much at the start; a health above the start
// shows a full bar, none left an empty one.
HealthBarLook healthBarLook(int health, int startHealth);
// Draws the enemy's bar on the row under its picture, centred under it.
void drawHealthBar(const Enemy &enemy);

#pragma once
// What the reticle draws around itself to help the player decide: a tower's reach, and
// the sign that the game stands paused.

#include <zv/ValueTypes.h>

// A ring of dots at range cells around centre (world cells), as far as a tower there
// reaches.
void drawRangeRing(zv::Vector centre, float range, zv::Color color);
// "Paused" in a frame in the middle of the view.
void drawPausedSign();

#include "Star.h"

#include "Snake.h"
#include <zv/ResourceManager.h>
#include <zv/WorldManager.h>

Star::Star(zv::Vector where, unsigned seed) : state(seed) {
  setType("Star");
  setSprite(zv::ResourceManager::getInstance().getSprite("star"), zv::SpritePlacement::TOP_LEFT);
  setSpriteSlowdown(8);
  setCellBox();
  setSolidness(zv::SOFT);
  setPosition(where);
}

void Star::moveOn() {
  zv::WorldManager &world = zv::WorldManager::getInstance();
  // A free cell is one whose cell box touches nothing; the field has many more cells
  // than the longest snake, so a few tries find one.
  for (int tries = 0; tries < 100; ++tries) {
    const zv::Vector cell(static_cast<float>(1 + next() % (FIELD_WIDTH - 2)),
                          static_cast<float>(1 + next() % (FIELD_HEIGHT - 2)));
    if (world.getCollisions(this, cell).isEmpty()) {
      world.moveObject(this, cell);
      return;
    }
  }
}

unsigned Star::next() {
  state = state * 1664525u + 1013904223u;
  return state >> 8;
}

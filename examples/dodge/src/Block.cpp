/*
 * Sets a block falling and answers two events. Leaving the world sends a point to the view
 * labelled "Score" and marks the block for deletion; touching the player calls endDodge.
 */
#include "Block.h"

#include "Dodge.h"
#include <zv/EventCollision.h>
#include <zv/EventView.h>
#include <zv/ResourceManager.h>
#include <zv/WorldManager.h>

Block::Block(zv::Vector where) {
  setType("Block");
  setSprite(zv::ResourceManager::getInstance().getSprite("block"));
  setSpriteSlowdown(5);
  setPosition(where);
  setDirection(zv::Vector(0, 1));
  setSpeed(0.25f);
  // Blocks fall through each other; the player is hard, so it hears of every touch.
  setSolidness(zv::SOFT);
}

int Block::eventHandler(const zv::Event &event) {
  zv::WorldManager &world = zv::WorldManager::getInstance();
  if (event.getType() == zv::OUT_EVENT) {
    zv::EventView score("Score", 1);
    world.onEvent(score);
    world.markForDelete(this);
    return 1;
  }
  if (event.getType() == zv::COLLISION_EVENT) {
    const auto &collision = static_cast<const zv::EventCollision &>(event);
    // The block can be either object of the collision, so it takes the one that is not itself.
    const zv::Object *other =
        collision.getObject1() == this ? collision.getObject2() : collision.getObject1();
    // A second block's touch changes nothing, as endDodge returns once the player is gone.
    if (other->getType() == "Player")
      endDodge();
    return 1;
  }
  return 0;
}

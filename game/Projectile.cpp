/*
 * Each step aims the shot at its target's current position and ends it once less than one step
 * remains. Watching keeps the target pointer valid: enemyGone clears it, and the destructor leaves
 * the list. Without a target, the last aim point stands.
 */
#include "Projectile.h"

#include "Enemy.h"
#include "GameTags.h"
#include <zv/Event.h>
#include <zv/ResourceManager.h>
#include <zv/WorldManager.h>

Projectile::Projectile() {
  setType("Projectile");
  addTags(PROJECTILE_TAG);
  setSolidness(zv::SOFT);
  setSprite(zv::ResourceManager::getInstance().getSprite("projectile"));
  setPosition(zv::Vector(0, 0));
  setSpeed(PROJECTILE_SPEED);
  setBackground(false);
}

Projectile::~Projectile() {
  if (target)
    target->removeWatcher(this);
}

void Projectile::enemyGone(Enemy *) {
  target = nullptr;
}

void Projectile::follow(Enemy *enemy) {
  if (enemy->addWatcher(this))
    target = enemy;
}

int Projectile::eventHandler(const zv::Event &event) {
  if (event.isType(zv::COLLISION_EVENT))
    return 1;
  if (!event.isType(zv::STEP_EVENT))
    return 0;
  setSpeed(PROJECTILE_SPEED);
  if (target)
    aimPoint = target->getPosition();
  const zv::Vector toAim = aimPoint - getPosition();
  const float distance = toAim.getLength();
  if (distance < PROJECTILE_SPEED) {
    // Put on the aim point; the rest of the step carries it on along its old heading.
    setPosition(aimPoint);
    // At 0.1 from the aim point, 0.25 - 0.1 leaves 0.15.
    setSpeed(PROJECTILE_SPEED - distance);
    zv::WorldManager::getInstance().markForDelete(this);
    return 1;
  }
  // At least one step remains here, so the heading is never a zero vector.
  setDirection(toAim);
  return 1;
}

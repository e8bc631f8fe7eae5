#include "RocketTower.h"

#include "DisplayManager.h"
#include "RocketProjectile.h"
#include "ScreenText.h"
#include "TowerKind.h"

RocketTower::RocketTower(zv::Vector where) : Tower(where) {
  becomeKind(ROCKET_TOWER);
}

void RocketTower::fire() {
  // Straight into the frame being built: seen for this one frame, under what the world
  // draws over it later.
  zv::DisplayManager::getInstance().drawString(getPosition() + zv::Vector(3, 0), ROCKET_TOWER.word,
                                               zv::LEFT_JUSTIFIED, zv::WHITE, true);
  callOut(ROCKET_TOWER, false);
  if (getTarget())
    launch(ROCKET_TOWER, new RocketProjectile());
  new ScreenText(ROCKET_TOWER.word, 2, getPosition() + zv::Vector(6, 0), zv::WHITE);
}

int RocketTower::upgrade() {
  return buyLevel(ROCKET_TOWER);
}

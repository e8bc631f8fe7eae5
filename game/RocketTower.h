#pragma once
// A tower that fires rocket projectiles; its word flashes in the frame of the shot before
// it floats.

#include "RocketProjectile.h"
#include "Tower.h"
#include "TowerKind.h"

extern const TowerKind ROCKET_TOWER; // its row in TowerKind.cpp

class RocketTower : public Tower {
public:
  explicit RocketTower(zv::Vector where) : Tower(where) { becomeKind(ROCKET_TOWER); }

  void fire() override {
    flashWord(ROCKET_TOWER);
    playSound(ROCKET_TOWER);
    if (getTarget())
      launch(ROCKET_TOWER, new RocketProjectile());
    showWord(ROCKET_TOWER);
  }
  int upgrade() override { return buyLevel(ROCKET_TOWER); }
};

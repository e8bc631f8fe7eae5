#pragma once
// A tower that fires bullet projectiles.

#include "BulletProjectile.h"
#include "Tower.h"
#include "TowerKind.h"

extern const TowerKind GUN_TOWER; // its row in TowerKind.cpp

class GunTower : public Tower {
public:
  explicit GunTower(zv::Vector where) : Tower(where) { becomeKind(GUN_TOWER); }

  void fire() override {
    showWord(GUN_TOWER);
    playSound(GUN_TOWER);
    if (getTarget())
      launch(GUN_TOWER, new BulletProjectile());
  }
  int upgrade() override { return buyLevel(GUN_TOWER); }
};

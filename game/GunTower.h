#pragma once
// A tower that fires bullet projectiles.

#include "Tower.h"
#include "TowerKind.h"

extern const TowerKind GUN_TOWER; // its row in TowerKind.cpp

class GunTower : public Tower {
public:
  explicit GunTower(zv::Vector where) : Tower(where, GUN_TOWER) {}
};

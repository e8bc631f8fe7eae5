#pragma once
// A tower that fires rocket projectiles; its word flashes in the frame of the shot before
// it floats.

#include "Tower.h"
#include "TowerKind.h"

extern const TowerKind ROCKET_TOWER; // its row in TowerKind.cpp

class RocketTower : public Tower {
public:
  explicit RocketTower(zv::Vector where) : Tower(where, ROCKET_TOWER) {}
};

#pragma once
// A tower that fires beam projectiles.

#include "Tower.h"
#include "TowerKind.h"

extern const TowerKind BEAM_TOWER; // its row in TowerKind.cpp

class BeamTower : public Tower {
public:
  explicit BeamTower(zv::Vector where) : Tower(where, BEAM_TOWER) {}
};

#pragma once
// A tower that fires beam projectiles.

#include "BeamProjectile.h"
#include "Tower.h"
#include "TowerKind.h"

extern const TowerKind BEAM_TOWER; // its row in TowerKind.cpp

class BeamTower : public Tower {
public:
  explicit BeamTower(zv::Vector where) : Tower(where) { becomeKind(BEAM_TOWER); }

  void fire() override {
    showWord(BEAM_TOWER);
    playSound(BEAM_TOWER);
    if (getTarget())
      launch(BEAM_TOWER, new BeamProjectile());
  }
  int upgrade() override { return buyLevel(BEAM_TOWER); }
};

#pragma once
// A tower that fires beam projectiles.

#include "Tower.h"

class BeamTower : public Tower {
public:
  explicit BeamTower(zv::Vector where);

  void fire() override;
  int upgrade() override;
};

#pragma once
// A tower that fires rocket projectiles.

#include "Tower.h"

class RocketTower : public Tower {
public:
  explicit RocketTower(zv::Vector where);

  void fire() override;
  int upgrade() override;
};

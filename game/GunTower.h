#pragma once
// A tower that fires bullet projectiles.

#include "Tower.h"

class GunTower : public Tower {
public:
  explicit GunTower(zv::Vector where);

  void fire() override;
  int upgrade() override;
};

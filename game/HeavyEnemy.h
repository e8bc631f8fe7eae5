#pragma once
// The slowest and toughest enemy.

#include "Enemy.h"

class HeavyEnemy : public Enemy {
public:
  HeavyEnemy();
  void resetSpeed() override;
};

#pragma once
// The fastest and weakest enemy.

#include "Enemy.h"

class LightEnemy : public Enemy {
public:
  LightEnemy();
  void resetSpeed() override;
};

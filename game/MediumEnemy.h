#pragma once
// The enemy of middling speed and health.

#include "Enemy.h"

class MediumEnemy : public Enemy {
public:
  MediumEnemy();
  void resetSpeed() override;
};

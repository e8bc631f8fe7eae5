#pragma once
// The enemy of middling speed and health.

#include "Enemy.h"
#include "EnemyKind.h"

extern const EnemyKind MEDIUM_ENEMY; // its row in EnemyKind.cpp

class MediumEnemy : public Enemy {
public:
  explicit MediumEnemy(Queue *queue = nullptr) : Enemy(queue) { becomeKind(MEDIUM_ENEMY); }
  void resetSpeed() override { setSpeed(MEDIUM_ENEMY.speed); }
};

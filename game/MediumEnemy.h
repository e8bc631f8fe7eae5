#pragma once
// The enemy of middling speed and health.

#include "Enemy.h"
#include "EnemyKind.h"

extern const EnemyKind MEDIUM_ENEMY; // its row in EnemyKind.cpp

class MediumEnemy : public Enemy {
public:
  explicit MediumEnemy(Queue *queue = nullptr) : Enemy(queue, MEDIUM_ENEMY) {}
};

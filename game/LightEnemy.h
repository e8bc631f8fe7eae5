#pragma once
// The fastest and weakest enemy.

#include "Enemy.h"
#include "EnemyKind.h"

extern const EnemyKind LIGHT_ENEMY; // its row in EnemyKind.cpp

class LightEnemy : public Enemy {
public:
  explicit LightEnemy(Queue *queue = nullptr) : Enemy(queue, LIGHT_ENEMY) {}
};

#pragma once
// The slowest and toughest enemy.

#include "Enemy.h"
#include "EnemyKind.h"

extern const EnemyKind HEAVY_ENEMY; // its row in EnemyKind.cpp

class HeavyEnemy : public Enemy {
public:
  explicit HeavyEnemy(Queue *queue = nullptr) : Enemy(queue, HEAVY_ENEMY) {}
};

/*
 * Fills one constant row for each enemy kind and works out from a row the health and the number of
 * enemies at a wave. The build pointers are instances of one template, so a caller can make an
 * enemy through its row without naming the class.
 */
#include "EnemyKind.h"

#include "HeavyEnemy.h"
#include "LightEnemy.h"
#include "MediumEnemy.h"
#include "Power.h"

#include <climits>

namespace {
template <class Kind> Enemy *buildAt(Enemy::Queue *queue) {
  return new Kind(queue);
}
} // namespace

const EnemyKind LIGHT_ENEMY = [] {
  EnemyKind kind;
  kind.name = "Light";
  kind.sprite = {"lightEnemy", "sprites/light-enemy-spr.txt", 8};
  kind.speed = 0.15f;
  kind.healthPerWave = 4;
  kind.healthBase = 10;
  kind.reward = 10;
  kind.count = 2; // 2 × n
  kind.spawnPlace = 3;
  kind.build = buildAt<LightEnemy>;
  return kind;
}();

const EnemyKind MEDIUM_ENEMY = [] {
  EnemyKind kind;
  kind.name = "Medium";
  kind.sprite = {"mediumEnemy", "sprites/medium-enemy-spr.txt", 9};
  kind.speed = 0.1f;
  kind.healthPerWave = 8;
  kind.healthBase = 30;
  kind.reward = 15;
  kind.count = 1; // n
  kind.spawnPlace = 2;
  kind.build = buildAt<MediumEnemy>;
  return kind;
}();

const EnemyKind HEAVY_ENEMY = [] {
  EnemyKind kind;
  kind.name = "Heavy";
  kind.sprite = {"heavyEnemy", "sprites/heavy-enemy-spr.txt", 10};
  kind.speed = 0.05f;
  kind.healthPerWave = 16;
  kind.healthBase = 80;
  kind.reward = 25;
  kind.count = 1; // n / 3
  kind.everyWaves = 3;
  kind.spawnPlace = 1;
  kind.build = buildAt<HeavyEnemy>;
  return kind;
}();

const EnemyKind *const ENEMY_KINDS[] = {&LIGHT_ENEMY, &MEDIUM_ENEMY, &HEAVY_ENEMY};
const int ENEMY_KIND_COUNT = sizeof ENEMY_KINDS / sizeof ENEMY_KINDS[0];

// A light enemy at wave 3 has 4 × 3 + 10 × 1.69 = 28.9, cut to 28.
int healthAt(const EnemyKind &kind, int wave) {
  const double health =
      kind.healthPerWave * static_cast<double>(wave) + kind.healthBase * power(1.3, wave - 1);
  // Negated so that a NaN also ends in INT_MAX; converting it, or a value beyond int, would be
  // undefined.
  if (!(health < static_cast<double>(INT_MAX)))
    return INT_MAX;
  return static_cast<int>(health);
}

// Multiplies before dividing: heavy enemies number 0 at wave 2, 1 at wave 3 and 2 at wave 7.
int countAt(const EnemyKind &kind, int wave) {
  return kind.count * wave / kind.everyWaves;
}

#include "EnemyKind.h"

#include "HeavyEnemy.h"
#include "LightEnemy.h"
#include "MediumEnemy.h"
#include "Power.h"

#include <climits>

// name, sprite, speed, health per wave and its base, reward
// clang-format off
const EnemyKind LIGHT_ENEMY = {
    "Light", {"lightEnemy", "sprites/light-enemy-spr.txt"}, 0.15f, 4, 10, 10};
const EnemyKind MEDIUM_ENEMY = {
    "Medium", {"mediumEnemy", "sprites/medium-enemy-spr.txt"}, 0.1f, 8, 30, 15};
const EnemyKind HEAVY_ENEMY = {
    "Heavy", {"heavyEnemy", "sprites/heavy-enemy-spr.txt"}, 0.05f, 16, 80, 25};
// clang-format on

const EnemyKind *const ENEMY_KINDS[] = {&LIGHT_ENEMY, &MEDIUM_ENEMY, &HEAVY_ENEMY};
const int ENEMY_KIND_COUNT = sizeof ENEMY_KINDS / sizeof ENEMY_KINDS[0];

int healthAt(const EnemyKind &kind, int wave) {
  const double health =
      kind.healthPerWave * static_cast<double>(wave) + kind.healthBase * power(1.3, wave - 1);
  if (!(health < static_cast<double>(INT_MAX)))
    return INT_MAX;
  return static_cast<int>(health);
}

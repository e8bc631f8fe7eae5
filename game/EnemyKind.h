#pragma once
// What tells the enemy kinds apart: their name, picture, speed, health and reward.

#include "ResourceFile.h"

struct EnemyKind {
  const char *name;
  ResourceFile sprite;
  float speed; // cells per step
  // The health at wave w is healthPerWave × w + healthBase × 1.3^(w − 1).
  int healthPerWave;
  int healthBase;
  int reward; // paid when the enemy is destroyed
};

// Every kind, in the order the game loads their sprites.
extern const EnemyKind *const ENEMY_KINDS[];
extern const int ENEMY_KIND_COUNT;

// The kind's health at this wave, truncated, and saturated at the int range.
int healthAt(const EnemyKind &kind, int wave);

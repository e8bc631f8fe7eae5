#pragma once
// What tells the enemy kinds apart, one row each in EnemyKind.cpp: their name, picture,
// speed, health and reward, and how many of them a wave brings.

#include "Enemy.h"
#include "ResourceFile.h"

struct EnemyKind {
  const char *name = "";
  ResourceFile sprite;
  float speed = 0; // cells per step
  // The health at wave w is healthPerWave × w + healthBase × 1.3^(w − 1).
  int healthPerWave = 0;
  int healthBase = 0;
  int reward = 0; // paid when the enemy is destroyed
  // Wave n brings count × n / everyWaves of the kind (rounded down).
  int count = 0;
  int everyWaves = 1;
  // Where the kind's enemies stand in a wave's queue: the lowest nearest the entrance.
  int spawnPlace = 0;
  // A new enemy of the kind, queueing at the entrance.
  Enemy *(*build)(Enemy::Queue *queue) = nullptr;
};

// Every kind, in the order the game loads their sprites.
extern const EnemyKind *const ENEMY_KINDS[];
extern const int ENEMY_KIND_COUNT;

// The kind's health at this wave, truncated, and saturated at the int range.
int healthAt(const EnemyKind &kind, int wave);
// How many of the kind the wave brings.
int countAt(const EnemyKind &kind, int wave);

#pragma once
// What tells the three tower kinds apart: their values, their shot and their upgrade.

#include <string>

struct TowerKind {
  const char *type;
  const char *sprite;
  int price; // to build, and the base of every upgrade's price
  float range;
  int cooldown;
  int damage;
  int cooldownDecrease; // per upgrade
  float rangeIncrease;  // per upgrade
  const char *word;     // called out at every shot
  const char *sound;
  const char *projectileSprite;
};

extern const TowerKind GUN_TOWER;
extern const TowerKind ROCKET_TOWER;
extern const TowerKind BEAM_TOWER;

// The price of the upgrade to level + 1, in real money.
double upgradePrice(const TowerKind &kind, int level);

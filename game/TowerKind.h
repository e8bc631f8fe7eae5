#pragma once
// What tells the tower kinds apart, one row each in TowerKind.cpp: how the reticle offers
// the kind, what it costs, how it is built, its values, its shot and its upgrade.

#include "ResourceFile.h"
#include <zv/EventKeyboard.h>
#include <zv/ValueTypes.h>

class Tower;

struct TowerKind {
  zv::Key key; // chooses the kind on the reticle
  char marker; // drawn on the reticle while the kind is chosen
  int price;   // to build, and the base of every upgrade's price
  const char *type;
  ResourceFile sprite; // the tower's, also shown by the reticle while the kind is chosen
  float range;
  int cooldown;
  int damage;
  int cooldownDecrease; // per upgrade
  float rangeIncrease;  // per upgrade
  const char *word;     // called out at every shot
  ResourceFile sound;
  ResourceFile projectileSprite;
  Tower *(*build)(zv::Vector where); // a new tower of the kind, standing there
};

// Every kind, in the order of the reticle's choices 1, 2, 3, ...
extern const TowerKind *const TOWER_KINDS[];
extern const int TOWER_KIND_COUNT;

// The price of the upgrade to level + 1, in real money.
double upgradePrice(const TowerKind &kind, int level);

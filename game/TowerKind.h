#pragma once
// What tells the tower kinds apart, one row each in TowerKind.cpp: how the reticle offers
// the kind, what it costs, how it is built, its values, its shot and its upgrade.

#include "ResourceFile.h"
#include <zv/EventKeyboard.h>
#include <zv/ValueTypes.h>

class Projectile;
class Tower;

struct TowerKind {
  const char *name = "";           // as the title screen and the texts of the game call it
  zv::Key key = zv::UNDEFINED_KEY; // chooses the kind on the reticle
  char marker = ' ';               // drawn on the reticle while the kind is chosen
  int price = 0;                   // to build, and the base of every upgrade's price
  const char *type = "";
  ResourceFile sprite; // the tower's, also shown by the reticle while the kind is chosen
  float range = 0;
  int cooldown = 1;
  int damage = 0;
  int cooldownDecrease = 0; // per upgrade
  float rangeIncrease = 0;  // per upgrade
  const char *word = "";    // called out at every shot
  bool wordFlashes = false; // also written straight into the frame of the shot
  ResourceFile sound;
  Projectile *(*projectile)() = nullptr; // a new shot of the kind
  ResourceFile projectileSprite;
  // A new tower of the kind, standing there.
  Tower *(*build)(zv::Vector where) = nullptr;
};

// Every kind, in the order of the reticle's choices 1, 2, 3, ...
extern const TowerKind *const TOWER_KINDS[];
extern const int TOWER_KIND_COUNT;

// The price of the upgrade to level + 1, in real money.
double upgradePrice(const TowerKind &kind, int level);

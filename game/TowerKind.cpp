/*
 * Fills in one constant per tower kind and lists them in a table, so that a tower can be built,
 * fired and upgraded from its row. The rows are filled as the program starts, so static
 * initialisers in other files cannot count on them.
 */
#include "TowerKind.h"

#include "BeamProjectile.h"
#include "BeamTower.h"
#include "BulletProjectile.h"
#include "GunTower.h"
#include "Power.h"
#include "RocketProjectile.h"
#include "RocketTower.h"

namespace {
// A constructor has no address, so these templates wrap one in a plain function that a row can
// point to.
template <class Kind> Tower *buildAt(zv::Vector where) {
  return new Kind(where);
}

template <class Kind> Projectile *shotOf() {
  return new Kind();
}
} // namespace

const TowerKind GUN_TOWER = [] {
  TowerKind kind;
  kind.name = "gun";
  kind.key = zv::NUM1;
  kind.marker = '>';
  kind.price = 80;
  kind.type = "GunTower";
  kind.sprite = {"gun-tower", "sprites/gun-tower-spr.txt", 4};
  kind.range = 10.0f;
  kind.cooldown = 5;
  kind.damage = 2;
  // The cooldown goes 5, 4, 3, 2, 1 and then holds at the tower's floor of 1.
  kind.cooldownDecrease = 1;
  kind.rangeIncrease = 0.0f;
  kind.word = "Pow!";
  kind.sound = {"machineGun", "sounds/MachineGun.wav", 16};
  kind.projectile = shotOf<BulletProjectile>;
  kind.projectileSprite = {"bulletProjectile", "sprites/bullet-projectile-spr.txt", 12};
  kind.build = buildAt<GunTower>;
  return kind;
}();

const TowerKind ROCKET_TOWER = [] {
  TowerKind kind;
  kind.name = "rocket";
  kind.key = zv::NUM2;
  kind.marker = '=';
  kind.price = 150;
  kind.type = "RocketTower";
  kind.sprite = {"rocket-tower", "sprites/rocket-tower-spr.txt", 5};
  kind.range = 20.0f;
  kind.cooldown = 20;
  kind.damage = 15;
  kind.cooldownDecrease = 3;
  kind.rangeIncrease = 5.0f;
  kind.word = "Fwoom!";
  kind.wordFlashes = true;
  kind.sound = {"rocket", "sounds/Rocket.wav", 17};
  kind.projectile = shotOf<RocketProjectile>;
  kind.projectileSprite = {"rocketProjectile", "sprites/rocket-projectile-spr.txt", 14};
  kind.build = buildAt<RocketTower>;
  return kind;
}();

const TowerKind BEAM_TOWER = [] {
  TowerKind kind;
  kind.name = "beam";
  kind.key = zv::NUM3;
  kind.marker = '+';
  kind.price = 200;
  kind.type = "BeamTower";
  kind.sprite = {"beam-tower", "sprites/beam-tower-spr.txt", 3};
  kind.range = 15.0f;
  kind.cooldown = 10;
  kind.damage = 10;
  // From 10 this gives 8, 6, 4, 2; the fifth upgrade would reach 0 and is held at 1.
  kind.cooldownDecrease = 2;
  kind.rangeIncrease = 3.0f;
  kind.word = "Pew!";
  kind.sound = {"laser", "sounds/Laser.wav", 18};
  kind.projectile = shotOf<BeamProjectile>;
  kind.projectileSprite = {"beamProjectile", "sprites/beam-projectile-spr.txt", 13};
  kind.build = buildAt<BeamTower>;
  return kind;
}();

const TowerKind *const TOWER_KINDS[] = {&GUN_TOWER, &ROCKET_TOWER, &BEAM_TOWER};
const int TOWER_KIND_COUNT = sizeof TOWER_KINDS / sizeof TOWER_KINDS[0];

double upgradePrice(const TowerKind &kind, int level) {
  // The first upgrade already costs more than building: a price of 80 gives 120 at level 0, then
  // 180 and 270. Level 4 gives 607.5, hence the double.
  return kind.price * power(1.5, level + 1);
}

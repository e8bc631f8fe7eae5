#include "TowerKind.h"

#include "BeamTower.h"
#include "GunTower.h"
#include "Power.h"
#include "RocketTower.h"

namespace {
template <class Kind> Tower *buildAt(zv::Vector where) {
  return new Kind(where);
}
} // namespace

// A row in four lines: the key, marker and price that offer the kind, its type and
// sprite; range, cooldown and damage at build, and per upgrade the cooldown's decrease
// and the range's increase; the shot's word and sound; the projectile's sprite, and the
// factory.
// clang-format off
const TowerKind GUN_TOWER = {
    zv::NUM1, '>', 80, "GunTower", {"gun-tower", "sprites/gun-tower-spr.txt"},
    10.0f, 5, 2, 1, 0.0f,
    "Pow!", {"machineGun", "sounds/MachineGun.wav"},
    {"bulletProjectile", "sprites/bullet-projectile-spr.txt"}, buildAt<GunTower>};
const TowerKind ROCKET_TOWER = {
    zv::NUM2, '=', 150, "RocketTower", {"rocket-tower", "sprites/rocket-tower-spr.txt"},
    20.0f, 20, 15, 3, 5.0f,
    "Fwoom!", {"rocket", "sounds/Rocket.wav"},
    {"rocketProjectile", "sprites/rocket-projectile-spr.txt"}, buildAt<RocketTower>};
const TowerKind BEAM_TOWER = {
    zv::NUM3, '+', 200, "BeamTower", {"beam-tower", "sprites/beam-tower-spr.txt"},
    15.0f, 10, 10, 2, 3.0f,
    "Pew!", {"laser", "sounds/Laser.wav"},
    {"beamProjectile", "sprites/beam-projectile-spr.txt"}, buildAt<BeamTower>};
// clang-format on

const TowerKind *const TOWER_KINDS[] = {&GUN_TOWER, &ROCKET_TOWER, &BEAM_TOWER};
const int TOWER_KIND_COUNT = sizeof TOWER_KINDS / sizeof TOWER_KINDS[0];

double upgradePrice(const TowerKind &kind, int level) {
  return kind.price * power(1.5, level + 1);
}

#include "TowerKind.h"

#include <cmath>

const TowerKind GUN_TOWER = {"GunTower",   "gun-tower",       80, 10.0f, 5, 2, 1, 0.0f, "Pow!",
                             "machineGun", "bulletProjectile"};
const TowerKind ROCKET_TOWER = {
    "RocketTower", "rocket-tower",    150, 20.0f, 20, 15, 3, 5.0f, "Fwoom!",
    "rocket",      "rocketProjectile"};
const TowerKind BEAM_TOWER = {"BeamTower", "beam-tower", 200,     15.0f,           10, 10, 2,
                              3.0f,        "Pew!",       "laser", "beamProjectile"};

double upgradePrice(const TowerKind &kind, int level) {
  return kind.price * std::pow(1.5, level + 1);
}

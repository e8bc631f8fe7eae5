/*
 * Hands the GUN_TOWER row to the shared tower steps; callOut() runs even without a target,
 * launch() does not.
 */
#include "GunTower.h"

#include "BulletProjectile.h"
#include "TowerKind.h"

GunTower::GunTower(zv::Vector where) : Tower(where) {
  becomeKind(GUN_TOWER);
}

void GunTower::fire() {
  callOut(GUN_TOWER, true);
  if (getTarget())
    launch(GUN_TOWER, new BulletProjectile());
}

int GunTower::upgrade() {
  return buyLevel(GUN_TOWER);
}

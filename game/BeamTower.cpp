/*
 * Builds, fires and upgrades a beam tower by passing its BEAM_TOWER row to shared calls.
 */
#include "BeamTower.h"

#include "BeamProjectile.h"
#include "TowerKind.h"

BeamTower::BeamTower(zv::Vector where) : Tower(where) {
  becomeKind(BEAM_TOWER);
}

void BeamTower::fire() {
  callOut(BEAM_TOWER, true);
  if (getTarget())
    launch(BEAM_TOWER, new BeamProjectile());
}

int BeamTower::upgrade() {
  return buyLevel(BEAM_TOWER);
}

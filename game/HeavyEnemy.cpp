/*
 * Sets up an enemy from fixed figures, its health worked out by healthFor() from the wave current
 * at construction.
 */
#include "HeavyEnemy.h"

#include "ResourceManager.h"
#include "WaveState.h"

namespace {
const float SPEED = 0.05f;
}

HeavyEnemy::HeavyEnemy() {
  setHealth(healthFor(16, 80, getWaveState().wave));
  setReward(25);
  setKindName("Heavy");
  setSprite(zv::ResourceManager::getInstance().getSprite("heavyEnemy"));
  setSpeed(SPEED);
}

void HeavyEnemy::resetSpeed() {
  setSpeed(SPEED);
}

/*
 * Takes its health from the wave current when it is made; resetSpeed() returns to the same SPEED
 * it began with.
 */
#include "MediumEnemy.h"

#include "ResourceManager.h"
#include "WaveState.h"

namespace {
const float SPEED = 0.1f;
}

MediumEnemy::MediumEnemy() {
  setHealth(healthFor(8, 30, getWaveState().wave));
  setReward(15);
  setKindName("Medium");
  setSprite(zv::ResourceManager::getInstance().getSprite("mediumEnemy"));
  setSpeed(SPEED);
}

void MediumEnemy::resetSpeed() {
  setSpeed(SPEED);
}

/*
 * Asks healthFor() for the health at the current wave; the constructor and resetSpeed() share
 * SPEED, so both agree.
 */
#include "LightEnemy.h"

#include "ResourceManager.h"
#include "WaveState.h"

namespace {
const float SPEED = 0.15f;
}

LightEnemy::LightEnemy() {
  setHealth(healthFor(4, 10, getWaveState().wave));
  setReward(10);
  setKindName("Light");
  setSprite(zv::ResourceManager::getInstance().getSprite("lightEnemy"));
  setSpeed(SPEED);
}

void LightEnemy::resetSpeed() {
  setSpeed(SPEED);
}

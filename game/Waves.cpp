#include "Waves.h"

#include "HeavyEnemy.h"
#include "LightEnemy.h"
#include "MediumEnemy.h"
#include "WaveState.h"
#include <zv/ViewObject.h>
#include <zv/WorldManager.h>

int waveTimeLimit(int wave) {
  return wave * 70 + 300;
}

namespace {
// An enemy that finds the world full would stand outside it for ever, never to be
// destroyed: the wave is cut short instead, and counts only the enemies it made.
template <class Kind> int makeEnemies(int count, Enemy::Queue &queue) {
  const zv::WorldManager &world = zv::WorldManager::getInstance();
  int made = 0;
  for (; made < count && !world.getObjects().isFull(); ++made)
    new Kind(&queue);
  return made;
}
} // namespace

void spawnWave() {
  WaveState &state = getWaveState();
  const int n = state.wave;
  Enemy::Queue queue;
  int made = makeEnemies<HeavyEnemy>(n / 3, queue);
  made += makeEnemies<MediumEnemy>(n, queue);
  made += makeEnemies<LightEnemy>(2 * n, queue);
  state.remaining += made;
  if (state.remainingView)
    state.remainingView->setValue(state.remaining);
}

#include "Waves.h"

#include "HeavyEnemy.h"
#include "LightEnemy.h"
#include "MediumEnemy.h"
#include "RemEnemiesView.h"
#include "WaveState.h"
#include "WaveView.h"
#include "WorldManager.h"

int waveTimeLimit(int wave) {
  return wave * 70 + 300;
}

void createWaveViews() {
  new WaveView();
  RemEnemiesView *remaining = new RemEnemiesView();
  WaveState &state = getWaveState();
  state.remainingView = remaining;
  state.wave = 1;
  state.remaining = 0;
  remaining->setValue(0);
}

namespace {
// An enemy that finds the world full would stand outside it for ever, never to be
// destroyed: the wave is cut short instead, and counts only the enemies it made.
template <class Kind> int makeEnemies(int count) {
  const zv::WorldManager &world = zv::WorldManager::getInstance();
  int made = 0;
  for (; made < count && !world.getObjects().isFull(); ++made)
    new Kind();
  return made;
}
} // namespace

void spawnWave() {
  WaveState &state = getWaveState();
  const int n = state.wave;
  Enemy::beginQueue();
  int made = makeEnemies<HeavyEnemy>(n / 3);
  made += makeEnemies<MediumEnemy>(n);
  made += makeEnemies<LightEnemy>(2 * n);
  Enemy::endQueue();
  state.remaining += made;
  if (state.remainingView)
    state.remainingView->setValue(state.remaining);
}

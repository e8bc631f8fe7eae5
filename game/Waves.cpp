#include "Waves.h"

#include "EnemyKind.h"
#include "WaveState.h"
#include <zv/ViewObject.h>
#include <zv/WorldManager.h>

#include <algorithm>
#include <vector>

int waveTimeLimit(int wave) {
  return wave * 70 + 300;
}

namespace {
// The kinds in the order a wave queues them.
std::vector<const EnemyKind *> inSpawnOrder() {
  std::vector<const EnemyKind *> kinds(ENEMY_KINDS, ENEMY_KINDS + ENEMY_KIND_COUNT);
  std::stable_sort(kinds.begin(), kinds.end(), [](const EnemyKind *a, const EnemyKind *b) {
    return a->spawnPlace < b->spawnPlace;
  });
  return kinds;
}

// An enemy that finds the world full would stand outside it for ever, never to be
// destroyed: the wave is cut short instead, and counts only the enemies it made.
int makeEnemies(const EnemyKind &kind, int count, Enemy::Queue &queue) {
  const zv::WorldManager &world = zv::WorldManager::getInstance();
  int made = 0;
  for (; made < count && !world.getObjects().isFull(); ++made)
    kind.build(&queue);
  return made;
}
} // namespace

void spawnWave() {
  static const std::vector<const EnemyKind *> kinds = inSpawnOrder();
  WaveState &state = getWaveState();
  const int n = state.wave;
  Enemy::Queue queue;
  int made = 0;
  for (const EnemyKind *kind : kinds)
    made += makeEnemies(*kind, countAt(*kind, n), queue);
  state.remaining += made;
  if (state.remainingView)
    state.remainingView->setValue(state.remaining);
}

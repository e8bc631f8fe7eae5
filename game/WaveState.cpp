#include "WaveState.h"

#include <zv/GameManager.h>

WaveState &getWaveState() {
  static WaveState state;
  // Every new game starts before its first wave, its enemies and its views still to come.
  static const bool resetsWithEachGame = [] {
    zv::GameManager::getInstance().onStartUp([] { state = WaveState(); });
    return true;
  }();
  (void)resetsWithEachGame;
  return state;
}

#include "Tally.h"

#include "WaveState.h"
#include <zv/GameManager.h>

#include <algorithm>

Tally &getTally() {
  static Tally tally;
  // Every new game counts from nothing.
  static const bool resetsWithEachGame = [] {
    zv::GameManager::getInstance().onStartUp([] { tally = Tally(); });
    return true;
  }();
  (void)resetsWithEachGame;
  return tally;
}

std::string summaryLine() {
  const Tally &tally = getTally();
  const int held = std::max(0, getWaveState().wave - 1);
  return "Waves held: " + std::to_string(held) +
         "   Enemies destroyed: " + std::to_string(tally.enemiesDestroyed) +
         "   Towers built: " + std::to_string(tally.towersBuilt);
}

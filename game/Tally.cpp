#include "Tally.h"

#include "PerGame.h"
#include "WaveState.h"

#include <algorithm>

Tally &getTally() {
  return perGame<Tally>();
}

std::vector<std::string> summaryLines() {
  const Tally &tally = getTally();
  const int held = std::max(0, getWaveState().wave - 1);
  return {"Waves held: " + std::to_string(held) +
          "   Enemies destroyed: " + std::to_string(tally.enemiesDestroyed) +
          "   Towers built: " + std::to_string(tally.towersBuilt)};
}

std::string summaryLine() {
  return summaryLines().front();
}

#include "Tally.h"

#include "PerGame.h"
#include "Scores.h"
#include "WaveState.h"

#include <algorithm>
#include <utility>

Tally &getTally() {
  return perGame<Tally>();
}

std::vector<std::string> summaryLines() {
  std::vector<std::string> lines = {summaryLine()};
  // Said in the frame, not as a text of its own: a replay, which keeps no games, then
  // numbers its objects as the game it replays did.
  std::string best = newBestLine();
  if (!best.empty())
    lines.push_back(std::move(best));
  return lines;
}

// Every floating text asks for it as it is made: the tally alone, without the look at the
// games kept that the best-game line takes.
std::string summaryLine() {
  const Tally &tally = getTally();
  const int held = std::max(0, getWaveState().wave - 1);
  return "Waves held: " + std::to_string(held) +
         "   Enemies destroyed: " + std::to_string(tally.enemiesDestroyed) +
         "   Towers built: " + std::to_string(tally.towersBuilt);
}

#pragma once
// What the player achieved in one game, for the summary under "Game Over".

#include <string>

struct Tally {
  int enemiesDestroyed = 0;
  int towersBuilt = 0;
};

Tally &getTally();

// One line: the waves held (every wave before the current one), the enemies destroyed
// and the towers built.
std::string summaryLine();

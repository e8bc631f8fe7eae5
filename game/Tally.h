#pragma once
// What the player achieved in one game, for the summary under "Game Over".

#include <string>
#include <vector>

struct Tally {
  int enemiesDestroyed = 0;
  int towersBuilt = 0;
};

Tally &getTally();

// The lines under "Game Over", in order: first the waves held (every wave before the
// current one), the enemies destroyed and the towers built, on one line; then, when this
// game is the best of the games kept, a line that says so.
std::vector<std::string> summaryLines();
// The first of the summary's lines, the text the game puts under "Game Over".
std::string summaryLine();

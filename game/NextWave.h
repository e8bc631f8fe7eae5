#pragma once
// The line under the wave's number that tells the player what comes next: when the next
// wave starts and what it brings, each kind's count and health at that wave.

#include <string>
#include <vector>

// The text for the wave after this one, laid out in as few rows as fit in so many
// columns, its first row beginning "Next wave". countdownSteps is the current wave's
// countdown (steps left before the next starts anyway); with the field clear the next
// wave starts at the coming step.
std::vector<std::string> nextWaveLines(int currentWave, int countdownSteps, bool fieldClear,
                                       int passMilliseconds, int columns);

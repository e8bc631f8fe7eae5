#pragma once
// Plays many games side by side. The engine's managers are one per process, so every
// game runs in a process of its own, forked from this one before it ever started the
// engine, in a working directory of its worker's with links to the game's data.

#include "BalanceGame.h"

#include <string>
#include <vector>

struct Job {
  const StrategyKind *strategy;
  std::uint64_t seed;
};

// The processors this process may run on.
int availableCores();

// Plays every job, at most `workers` at a time, with the game's data from dataDirectory.
// The games come back in the jobs' order; a game that failed is named on standard error
// and left out. False when the working directories could not be made.
bool playAll(const std::vector<Job> &jobs, int workers, const std::string &dataDirectory,
             const GameRules &rules, std::vector<PlayedGame> &played, int &failed);

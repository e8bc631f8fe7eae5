#pragma once
// The balance table and the distribution it is drawn from.

#include "BalanceGame.h"

#include <cstdio>
#include <string>
#include <vector>

// The 10th, 50th and 90th percentiles of some figure, by nearest rank.
struct Spread {
  double low = 0;
  double median = 0;
  double high = 0;
};

struct StrategySummary {
  std::string strategy;
  int games = 0;
  int capped = 0; // games still going at the cap
  Spread waves;
  Spread seconds;
  Spread money;
};

// The value at or below which p per cent of the values lie (nearest rank); 0 when
// there are none.
double percentile(std::vector<double> values, double p);

// One summary per strategy, in the order of the names given.
std::vector<StrategySummary> summarise(const std::vector<std::string> &strategies,
                                       const std::vector<PlayedGame> &games);

// The table as Markdown, one row per strategy.
void printTable(std::FILE *out, const std::vector<StrategySummary> &summaries);

// For every count of waves held, from 0 to the most any game held, the share of each
// strategy's games (per cent) that held exactly so many: a header line naming the
// strategies, then one tab-separated line per count.
void writeDistribution(std::FILE *out, const std::vector<std::string> &strategies,
                       const std::vector<PlayedGame> &games);

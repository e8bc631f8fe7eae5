/*
 * Condenses played games into percentiles per strategy and writes them as a Markdown table or as a
 * distribution of waves held. Games are matched to strategies by name, and the order of the names
 * passed in sets the order of rows and columns. Both outputs go to a stream the caller opened and
 * keeps.
 */
#include "Report.h"

#include <algorithm>
#include <cmath>

namespace {

Spread spreadOf(const std::vector<double> &values) {
  return {percentile(values, 10), percentile(values, 50), percentile(values, 90)};
}

// The pointers refer into the caller's vector, so they hold only while it is neither changed nor
// destroyed.
std::vector<const PlayedGame *> gamesOf(const std::string &strategy,
                                        const std::vector<PlayedGame> &games) {
  std::vector<const PlayedGame *> found;
  for (const PlayedGame &game : games)
    if (game.strategy == strategy)
      found.push_back(&game);
  return found;
}

// "median (p10-p90)", each figure with so many decimals.
std::string cell(const Spread &spread, int decimals) {
  char low[32], median[32], high[32];
  std::snprintf(low, sizeof low, "%.*f", decimals, spread.low);
  std::snprintf(median, sizeof median, "%.*f", decimals, spread.median);
  std::snprintf(high, sizeof high, "%.*f", decimals, spread.high);
  // A spread of 8, 12 and 15 with no decimals reads "12 (8-15)".
  return std::string(median) + " (" + low + "-" + high + ")";
}

} // namespace

// Takes its values by copy, so sorting leaves the caller's order alone.
double percentile(std::vector<double> values, double p) {
  if (values.empty())
    return 0;
  std::sort(values.begin(), values.end());
  // For five values, p = 10 gives 0.5, rounded up to rank 1; p = 50 gives 2.5, rank 3; p = 90
  // gives 4.5, rank 5. Ranks count from 1, indexes from 0.
  const double rank = std::ceil(p / 100 * static_cast<double>(values.size()));
  // A rank of 0, as p = 0 gives, must not reach the subtraction: the unsigned index would wrap
  // round.
  const size_t index = rank < 1 ? 0 : static_cast<size_t>(rank) - 1;
  return values[std::min(index, values.size() - 1)];
}

std::vector<StrategySummary> summarise(const std::vector<std::string> &strategies,
                                       const std::vector<PlayedGame> &games) {
  std::vector<StrategySummary> summaries;
  for (const std::string &strategy : strategies) {
    StrategySummary summary;
    summary.strategy = strategy;
    std::vector<double> waves, seconds, money;
    for (const PlayedGame *game : gamesOf(strategy, games)) {
      ++summary.games;
      summary.capped += game->result.capped ? 1 : 0;
      waves.push_back(game->result.wavesHeld);
      seconds.push_back(game->result.seconds);
      money.push_back(game->result.money);
    }
    // A strategy with no games still gets its summary, with zero games and zero spreads.
    summary.waves = spreadOf(waves);
    summary.seconds = spreadOf(seconds);
    summary.money = spreadOf(money);
    summaries.push_back(summary);
  }
  return summaries;
}

void printTable(std::FILE *out, const std::vector<StrategySummary> &summaries) {
  std::vector<std::vector<std::string>> rows = {
      {"strategy", "games", "waves held: median (p10-p90)", "seconds of play: median (p10-p90)",
       "money unspent: median (p10-p90)"}};
  for (const StrategySummary &row : summaries)
    rows.push_back({row.strategy, std::to_string(row.games), cell(row.waves, 0),
                    cell(row.seconds, 1), cell(row.money, 0)});
  // The header is one of the rows measured, so a column is never narrower than its title.
  std::vector<size_t> widths(rows.front().size(), 0);
  for (const auto &row : rows)
    for (size_t i = 0; i < row.size(); ++i)
      widths[i] = std::max(widths[i], row[i].size());
  for (size_t r = 0; r < rows.size(); ++r) {
    // The first column is aligned left and the figures right; only the first cell prints the
    // line's opening bar.
    for (size_t i = 0; i < widths.size(); ++i)
      std::fprintf(out, i == 0 ? "| %-*s |" : " %*s |", static_cast<int>(widths[i]),
                   rows[r][i].c_str());
    std::fprintf(out, "\n");
    if (r == 0) {
      // Each rule is as wide as its cell with the two spaces around it: for width 8, nine dashes
      // and one closing character. A closing colon tells Markdown to align the column right.
      for (size_t i = 0; i < widths.size(); ++i)
        std::fprintf(out, "|%s%s", std::string(widths[i] + 1, '-').c_str(), i == 0 ? "-" : ":");
      std::fprintf(out, "|\n");
    }
  }
  for (const StrategySummary &row : summaries)
    if (row.capped > 0)
      std::fprintf(out, "%d games of %s were still going at the cap and were ended there.\n",
                   row.capped, row.strategy.c_str());
}

void writeDistribution(std::FILE *out, const std::vector<std::string> &strategies,
                       const std::vector<PlayedGame> &games) {
  // Starting at 0 means that the line for zero waves is written even when there are no games.
  int most = 0;
  for (const PlayedGame &game : games)
    most = std::max(most, game.result.wavesHeld);
  std::fprintf(out, "waves");
  for (const std::string &strategy : strategies)
    std::fprintf(out, "\t%s", strategy.c_str());
  std::fprintf(out, "\n");
  for (int waves = 0; waves <= most; ++waves) {
    std::fprintf(out, "%d", waves);
    for (const std::string &strategy : strategies) {
      const std::vector<const PlayedGame *> played = gamesOf(strategy, games);
      const auto held = std::count_if(played.begin(), played.end(), [waves](const PlayedGame *g) {
        return g->result.wavesHeld == waves;
      });
      // The share is of the strategy's own games, so strategies with different numbers of games
      // compare fairly: 3 of 12 gives 25.00. One without games shows 0.00 instead of dividing by
      // zero.
      std::fprintf(out, "\t%.2f",
                   played.empty()
                       ? 0.0
                       : 100.0 * static_cast<double>(held) / static_cast<double>(played.size()));
    }
    std::fprintf(out, "\n");
  }
}

#pragma once
// The scripted players of the balance report. Each looks at the game every few passes
// and does at most one thing through its hands: build a tower or buy a level.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Hands;

class Strategy {
public:
  virtual ~Strategy() = default;
  virtual void decide(Hands &hands) = 0;
};

struct StrategyKind {
  const char *name;  // as the table and the command line call it
  const char *about; // one line for the usage text
  // The player for a seed; none for the search over build orders, which plays every
  // fixed order on the seed and keeps the best game.
  std::unique_ptr<Strategy> (*make)(std::uint64_t seed);
};

extern const StrategyKind STRATEGIES[];
extern const int STRATEGY_COUNT;

// Every fixed build order of one to `longest` steps, each step g, r, b (a gun, rocket or
// beam tower) or u (a level), none starting with a level: 3, 15, 63, ... orders.
std::vector<std::string> buildOrders(int longest);
// A player that goes through the order again and again, saving up for each step.
std::unique_ptr<Strategy> makeBuildOrder(const std::string &order);

// The strategy of this name; none when there is no such strategy.
const StrategyKind *findStrategy(const std::string &name);

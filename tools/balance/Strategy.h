#pragma once
// The scripted players of the balance report. Each looks at the game every few passes
// and does at most one thing through its hands: build a tower or buy a level.

#include <cstdint>
#include <memory>
#include <string>

class Hands;

class Strategy {
public:
  virtual ~Strategy() = default;
  virtual void decide(Hands &hands) = 0;
};

struct StrategyKind {
  const char *name;  // as the table and the command line call it
  const char *about; // one line for the usage text
  std::unique_ptr<Strategy> (*make)(std::uint64_t seed);
};

extern const StrategyKind STRATEGIES[];
extern const int STRATEGY_COUNT;

// The strategy of this name; none when there is no such strategy.
const StrategyKind *findStrategy(const std::string &name);

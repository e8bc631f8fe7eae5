/*
 * Plays balance games by running the program entry under a test engine, with an input script that
 * lets a strategy act between passes. Results are read from the wave state, the tally and the last
 * drawn screen once the entry returns. A strategy without a factory stands for a search over build
 * orders, which plays one game per order. The last two functions write a game as a tab-separated
 * line and read it back.
 */
#include "BalanceGame.h"

#include "Field.h"
#include "Strategy.h"

#include "Game.h"
#include "Tally.h"
#include "WaveState.h"
#include <zv/testing/TestEngine.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// The money as the HUD's box writes it, "Money 123"; -1 when no row shows it.
int moneyShown(const zv::MemorySurface &surface) {
  const std::string label = "Money ";
  for (int y = 0; y < surface.getRows(); ++y) {
    const std::string row = surface.row(y);
    const size_t at = row.find(label);
    // Parsing starts just past the label and stops at the first character that is not part of a
    // number, so whatever follows on the row does no harm.
    if (at != std::string::npos)
      return std::atoi(row.c_str() + at + label.size());
  }
  return -1;
}

GameResult play(std::unique_ptr<Strategy> player, std::uint64_t seed, const GameRules &rules) {
  zv::TestEngine::Options options;
  options.directory = ".";
  options.desktopWidth = rules.desktopWidth;
  options.desktopHeight = rules.desktopHeight;
  options.startUp = false;
  zv::TestEngine engine(options);
  zv::Settings settings = engine.takeSettings();
  settings.seed = seed;
  // Copied now because settings is moved into the program entry below, and the figure is needed
  // after the game.
  const int passMilliseconds = settings.passMilliseconds;

  Hands hands(engine.input());
  GameResult result;
  long played = 0;
  // The script captures locals by reference and runs while zorvanMain is on the stack, so they all
  // outlive its calls.
  engine.input().setScript([&](int) {
    hands.beginPass();
    const int wave = getWaveState().wave;
    if (wave < 1) {
      hands.press(zv::P); // on the title screen
      return;
    }
    result.began = true;
    // Counts passes of play, not of the title screen. With thinkEvery at 10 the player decides on
    // passes 10, 20, 30 and so on.
    ++played;
    // The cap itself may be played out: with waveCap 100, Q is pressed once wave 101 comes, which
    // makes wavesHeld 100.
    if (wave > rules.waveCap) {
      result.capped = true;
      hands.press(zv::Q);
    } else if (played % rules.thinkEvery == 0) {
      player->decide(hands);
    }
  });
  zorvanMain(std::move(settings));

  // The wave that ended the game was not held, so losing in wave 8 counts as 7.
  result.wavesHeld = getWaveState().wave - 1;
  result.seconds = static_cast<double>(played) * passMilliseconds / 1000.0;
  result.money = moneyShown(engine.surface());
  result.towers = getTally().towersBuilt;
  return result;
}

} // namespace

GameResult playGame(const StrategyKind &strategy, std::uint64_t seed, const GameRules &rules) {
  if (strategy.make)
    return play(strategy.make(seed), seed, rules);
  GameResult best;
  for (const std::string &order : buildOrders(rules.orderLength)) {
    const GameResult result = play(makeBuildOrder(order), seed, rules);
    if (!result.began || result.money < 0)
      return result; // a game that failed fails the search
    // Waves decide and seconds break a tie; on a full tie the earlier order stays.
    if (!best.began || result.wavesHeld > best.wavesHeld ||
        (result.wavesHeld == best.wavesHeld && result.seconds > best.seconds))
      best = result;
  }
  return best;
}

const char GAME_LINE_HEADER[] = "strategy\tseed\twaves\tseconds\tmoney\ttowers\tcapped";

std::string gameLine(const PlayedGame &game) {
  const GameResult &result = game.result;
  char line[256];
  std::snprintf(line, sizeof line, "%s\t%llu\t%d\t%.1f\t%d\t%d\t%d", game.strategy.c_str(),
                static_cast<unsigned long long>(game.seed), result.wavesHeld, result.seconds,
                result.money, result.towers, result.capped ? 1 : 0);
  return line;
}

bool readGameLine(const std::string &line, PlayedGame &game) {
  char name[64];
  unsigned long long seed = 0;
  int capped = 0;
  char end = 0;
  GameResult &result = game.result;
  // The final %c catches anything after the seventh field: a bare line converts 7 items, one with
  // a newline 8, and any other trailing character is refused. The name is limited to 63 characters
  // to fit its buffer. Numbers go straight into game.result, so a refused line may leave it partly
  // changed.
  if (std::sscanf(line.c_str(), "%63[^\t]\t%llu\t%d\t%lf\t%d\t%d\t%d%c", name, &seed,
                  &result.wavesHeld, &result.seconds, &result.money, &result.towers, &capped,
                  &end) < 7 ||
      (end != 0 && end != '\n'))
    return false;
  game.strategy = name;
  game.seed = seed;
  result.capped = capped != 0;
  return true;
}

// The balance report: thousands of headless games of scripted players on many seeds,
// on every core, summed up as a table of the waves each strategy holds.

#include "BalanceGame.h"
#include "Report.h"
#include "Strategy.h"
#include "Workers.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The defaults in brackets are plain text here, so a change to one in Options has to be repeated
// by hand.
void usage(std::FILE *out) {
  std::fprintf(out, "Usage: balance [options]           plays every strategy on many seeds\n"
                    "       balance --play STRATEGY SEED  plays one game here, prints its line\n"
                    "\n"
                    "  --seeds N          seeds per strategy, from the first seed on (400)\n"
                    "  --first-seed N     the first seed (1)\n"
                    "  --strategy NAME    only this strategy; again for more (every one)\n"
                    "  --jobs N           games at once, each in a process of its own (the cores)\n"
                    "  --wave-cap N       a game still going at this wave ends there (100)\n"
                    "  --order-length N   best-order tries every build order of up to N steps (3)\n"
                    "  --desktop WxH      the desktop's size in pixels (1920x1080)\n"
                    "  --games FILE       every game's line, tab-separated, into FILE\n"
                    "  --distribution FILE  the share of games per waves held, for the picture\n"
                    "  --data DIR         the game's sprites/, sounds/ and font (beside balance)\n"
                    "\n"
                    "Strategies:\n");
  for (int i = 0; i < STRATEGY_COUNT; ++i)
    std::fprintf(out, "  %-18s %s\n", STRATEGIES[i].name, STRATEGIES[i].about);
}

// 255 orders of up to 4 steps; 5 would make it 1,023 games a seed.
const int MAX_ORDER_LENGTH = 4;

// Empty or zero values mean not given: no strategies stands for all of them, jobs 0 for the
// available cores, an empty file name for no file. With playOnly set, firstSeed holds the seed of
// that single game.
struct Options {
  std::uint64_t seeds = 400;
  std::uint64_t firstSeed = 1;
  std::vector<const StrategyKind *> strategies;
  int jobs = 0;
  GameRules rules;
  std::string gamesFile;
  std::string distributionFile;
  std::string dataDirectory;
  const StrategyKind *playOnly = nullptr;
};

// Always false, so a check can report and give up in one expression, as in `return fail(...)` or
// `ok && (inRange || fail(...))`.
bool fail(const std::string &message) {
  std::fprintf(stderr, "balance: %s (balance --help lists the options)\n", message.c_str());
  return false;
}

// Leaves value alone unless the whole text is a number in range.
bool readCount(const std::string &option, const std::string &text, std::uint64_t least,
               std::uint64_t &value) {
  char *end = nullptr;
  // strtoull reports overflow only through errno and never resets it, so an old error must be
  // cleared first. It also accepts a minus sign and wraps the number, turning -1 into the largest
  // value, hence the test of the first character. Text such as 12x stops at the x and fails the
  // test of end.
  errno = 0;
  const unsigned long long read = std::strtoull(text.c_str(), &end, 10);
  if (text.empty() || text[0] == '-' || *end != '\0' || errno != 0 || read < least)
    return fail(option + " wants a whole number of at least " + std::to_string(least) + ", not \"" +
                text + "\"");
  value = read;
  return true;
}

// least must not be negative, as it is cast to unsigned. The upper limit of 1000000 keeps the cast
// back to int in range.
bool readInt(const std::string &option, const std::string &text, int least, int &value) {
  std::uint64_t read = 0;
  if (!readCount(option, text, static_cast<std::uint64_t>(least), read))
    return false;
  if (read > 1000000)
    return fail(option + " wants at most 1000000, not " + text);
  value = static_cast<int>(read);
  return true;
}

// Prints the known names when there is no match, so callers only need to stop on null.
const StrategyKind *strategyNamed(const std::string &name) {
  const StrategyKind *kind = findStrategy(name);
  if (!kind) {
    std::string names;
    for (int i = 0; i < STRATEGY_COUNT; ++i)
      names += std::string(i == 0 ? "" : ", ") + STRATEGIES[i].name;
    fail("no strategy is called \"" + name + "\"; there are " + names);
  }
  return kind;
}

bool readDesktop(const std::string &text, GameRules &rules) {
  int width = 0, height = 0;
  char end = 0;
  // The extra %c catches trailing text: 1920x1080 converts two fields and passes, 1920x1080p
  // converts three and is refused. A missing height converts just one.
  if (std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &end) != 2 || width < 15 || height < 25)
    return fail("--desktop wants a size such as 1920x1080, at least one cell, not \"" + text +
                "\"");
  rules.desktopWidth = width;
  rules.desktopHeight = height;
  return true;
}

// False means the reason has already been printed. A repeated option overrides its earlier value,
// except --strategy, which adds to the list.
bool readOptions(int argc, char **argv, Options &options) {
  std::vector<std::string> args(argv + 1, argv + argc);
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string &option = args[i];
    const bool hasValue = i + 1 < args.size();
    const std::string value = hasValue ? args[i + 1] : std::string();
    if (option == "--play") {
      // --play is handled apart because it takes two values, where the other options take one.
      if (i + 2 >= args.size())
        return fail("--play wants a strategy and a seed");
      options.playOnly = strategyNamed(args[i + 1]);
      if (!options.playOnly || !readCount("--play", args[i + 2], 0, options.firstSeed))
        return false;
      i += 2;
      continue;
    }
    const bool known = option == "--seeds" || option == "--first-seed" || option == "--strategy" ||
                       option == "--jobs" || option == "--wave-cap" || option == "--order-length" ||
                       option == "--desktop" || option == "--games" || option == "--distribution" ||
                       option == "--data";
    if (!known)
      return fail("unknown option \"" + option + "\"");
    if (!hasValue)
      return fail(option + " wants a value");
    // Steps over the value. option still refers to the earlier element, so the comparisons below
    // are not affected.
    ++i;
    bool ok = true;
    if (option == "--seeds")
      ok = readCount(option, value, 1, options.seeds);
    else if (option == "--first-seed")
      ok = readCount(option, value, 0, options.firstSeed);
    else if (option == "--strategy") {
      const StrategyKind *kind = strategyNamed(value);
      ok = kind != nullptr;
      // On an unknown name this adds a null, but ok is then false and the function returns before
      // anything uses the list.
      options.strategies.push_back(kind);
    } else if (option == "--jobs")
      ok = readInt(option, value, 1, options.jobs);
    else if (option == "--wave-cap")
      ok = readInt(option, value, 1, options.rules.waveCap);
    else if (option == "--order-length")
      ok = readInt(option, value, 1, options.rules.orderLength) &&
           (options.rules.orderLength <= MAX_ORDER_LENGTH ||
            fail("--order-length wants at most " + std::to_string(MAX_ORDER_LENGTH) + ", not " +
                 value));
    else if (option == "--desktop")
      ok = readDesktop(value, options.rules);
    else if (option == "--games")
      options.gamesFile = value;
    else if (option == "--distribution")
      options.distributionFile = value;
    else
      options.dataDirectory = value;
    if (!ok)
      return false;
  }
  // Written as a subtraction because firstSeed + seeds could itself wrap. main relies on that sum
  // fitting, both as its loop bound and for the last seed it prints.
  if (options.seeds > UINT64_MAX - options.firstSeed)
    return fail("the seeds would run past the last one, " + std::to_string(UINT64_MAX));
  if (options.strategies.empty())
    for (int i = 0; i < STRATEGY_COUNT; ++i)
      options.strategies.push_back(&STRATEGIES[i]);
  return true;
}

// The directory this program lives in, where the build puts the game's data.
std::string programDirectory() {
  // Reading the link finds the program whatever directory it was started from. If that fails, the
  // current directory is used.
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string(".") : self.parent_path().string();
}

// Writes either the distribution or the header with one line per game, in the order playAll
// returned them.
bool writeFile(const std::string &name, const std::vector<std::string> &strategies,
               const std::vector<PlayedGame> &games, bool distribution) {
  std::FILE *out = std::fopen(name.c_str(), "w");
  if (!out)
    return fail("cannot write " + name + ": " + std::strerror(errno));
  if (distribution) {
    writeDistribution(out, strategies, games);
  } else {
    std::fprintf(out, "%s\n", GAME_LINE_HEADER);
    for (const PlayedGame &game : games)
      std::fprintf(out, "%s\n", gameLine(game).c_str());
  }
  // Output is buffered, so a full disk may show only when fclose writes out the rest.
  if (std::fclose(out) != 0)
    return fail("cannot write " + name + ": " + std::strerror(errno));
  return true;
}

} // namespace

int main(int argc, char **argv) {
  // Looked for before anything else is parsed, so help appears even beside a wrong option.
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") {
      usage(stdout);
      return 0;
    }
  Options options;
  // Exit code 2 is for wrong options or missing data, 1 for a run in which something failed.
  if (!readOptions(argc, argv, options))
    return 2;
  // Thousands of games, and not one of them heard.
  setenv("ALSOFT_DRIVERS", "null", 1);
  if (options.dataDirectory.empty())
    options.dataDirectory = programDirectory();
  // Checked up front because links to missing data can be created without an error, and the
  // trouble would then show only inside the games.
  if (!std::filesystem::is_directory(std::filesystem::path(options.dataDirectory) / "sprites")) {
    fail("no game data (sprites/) in " + options.dataDirectory +
         "; give the run directory with --data");
    return 2;
  }

  std::vector<Job> jobs;
  if (options.playOnly) {
    jobs.push_back({options.playOnly, options.firstSeed});
  } else {
    // Seeds form the outer loop, so all strategies play one seed before the next begins: seeds 1
    // and 2 with strategies A and B give A1, B1, A2, B2. The results keep this order.
    for (std::uint64_t seed = options.firstSeed; seed < options.firstSeed + options.seeds; ++seed)
      for (const StrategyKind *kind : options.strategies)
        jobs.push_back({kind, seed});
  }
  // A single game needs one worker; otherwise --jobs wins over the core count. Capping at the
  // number of jobs avoids needless working directories: 6 jobs with --jobs 8 use 6 workers.
  const int workers = std::max(1, std::min(options.playOnly   ? 1
                                           : options.jobs > 0 ? options.jobs
                                                              : availableCores(),
                                           static_cast<int>(jobs.size())));

  // The steady clock is not moved by changes to the system time, so the duration can't jump.
  const auto began = std::chrono::steady_clock::now();
  std::vector<PlayedGame> games;
  int failed = 0;
  if (!playAll(jobs, workers, options.dataDirectory, options.rules, games, failed))
    return 1;
  const double took =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

  if (options.playOnly) {
    // When the game failed the list is empty and playAll has already said why, so only the exit
    // code remains to be set.
    if (!games.empty())
      std::printf("%s\n", gameLine(games.front()).c_str());
    return games.empty() ? 1 : 0;
  }
  // Taken from the options, not from the games, so a strategy whose games all failed is still
  // passed to the table and the files.
  std::vector<std::string> names;
  for (const StrategyKind *kind : options.strategies)
    names.push_back(kind->name);
  printTable(stdout, summarise(names, games));
  // Counts just the games that gave a result. The last seed is inclusive: first seed 1 and 400
  // seeds end at 400.
  std::printf("%zu games, seeds %llu to %llu, in %.1f s with %d workers\n", games.size(),
              static_cast<unsigned long long>(options.firstSeed),
              static_cast<unsigned long long>(options.firstSeed + options.seeds - 1), took,
              workers);
  // The conditions stop at the first failure, so the distribution is not tried after the games
  // file could not be written.
  if ((!options.gamesFile.empty() && !writeFile(options.gamesFile, names, games, false)) ||
      (!options.distributionFile.empty() &&
       !writeFile(options.distributionFile, names, games, true)))
    return 1;
  // Failed games still leave a table and files made from the rest, but the exit code tells a
  // calling script that the report has gaps.
  return failed > 0 ? 1 : 0;
}

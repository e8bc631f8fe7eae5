/*
 * Turns the argument words into an Options record, or into one error sentence. parseOptions()
 * walks the words once; the take functions read the value after an option and move the shared
 * index past it. Only when every word has been read are the options checked against each other, so
 * their order on the command line does not matter. The first problem found ends the work, with the
 * options read so far left in the record.
 */
#include "Options.h"

#include "Recording.h"

#include <charconv>

// The file name last-game.zvrec and the scale range 1 to 4 are written out by hand here, so they
// must be changed together with LAST_GAME_RECORDING, CELL_SCALE_MIN and CELL_SCALE_MAX.
const char USAGE[] =
    "usage: zorvan [--record FILE | --replay FILE [--headless [--frame-text OUT]\n"
    "              [--frame-colours OUT]]\n"
    "              [--stop-at PASS] | --help | --version] [--cell-scale SCALE]\n"
    "\n"
    "  --record FILE      records the game's input in FILE (every game also keeps its last\n"
    "                     recording as last-game.zvrec in the run directory)\n"
    "  --replay FILE      plays a recording back in a window, at the pace it was played\n"
    "  --headless         with --replay: plays it back with no window, as fast as it goes,\n"
    "                     then prints the final state's digest and the log\n"
    "  --frame-text OUT   with --headless: writes the last frame drawn to OUT as text, one\n"
    "                     line a row of cells\n"
    "  --frame-colours OUT with --headless: writes the colours of that frame to OUT, one line\n"
    "                     a row, each cell as #rrggbb/#rrggbb (character/background)\n"
    "  --stop-at PASS     with --replay: ends the replay after that pass\n"
    "  --cell-scale SCALE draws the cells SCALE times their size of 15 x 25 pixels, from 1\n"
    "                     to 4 (1.5 or 2 for a 4K or HiDPI screen): fewer, larger cells and\n"
    "                     characters; a replay's cells are its recording's\n"
    "  --help             shows this text\n"
    "  --version          shows the version\n"
    "\n"
    "Keys:\n"
    "  P                  on the title screen: play\n"
    "  Q                  quit (on the title screen, or the game at any time)\n"
    "  1 2 3              choose a gun, rocket or beam tower\n"
    "  left button        build the chosen tower on a free place; with none chosen, click\n"
    "                     a tower to buy its next level\n"
    "  right button, Esc  clear the choice\n"
    "  A D W S            scroll the view left, right, up and down\n"
    "  C                  bring the road back into view\n"
    "  Space              pause and resume\n"
    "  F                  double speed, and back\n"
    "  M                  the map of the whole world, and back\n";

// ZORVAN_VERSION has to be a string literal, since the three pieces are joined at compile time.
const char VERSION[] = "zorvan " ZORVAN_VERSION "\n";

namespace {

// The file after an option that takes one; false with error set when there is none.
bool takeFile(int argc, const char *const *argv, int &i, std::string &file, std::string &error) {
  const std::string arg = argv[i];
  // An empty word counts as no file, because an empty name is how Options says that the option was
  // not given.
  if (i + 1 >= argc || argv[i + 1][0] == '\0') {
    error = "'" + arg + "' needs a file";
    return false;
  }
  if (!file.empty()) {
    error = "'" + arg + "' given twice";
    return false;
  }
  // Moves the caller's index onto the file, so that the loop's own step goes on to the next
  // option.
  file = argv[++i];
  return true;
}

// The pass after --stop-at: a whole number from 1 to the longest recording's.
bool takePass(int argc, const char *const *argv, int &i, long long &pass, std::string &error) {
  if (i + 1 >= argc) {
    error = "'--stop-at' needs a pass";
    return false;
  }
  const std::string word = argv[++i];
  const char *end = word.data() + word.size();
  const std::from_chars_result read = std::from_chars(word.data(), end, pass);
  // The number must fill the whole word: "12x" stops at the x and is refused, and a number too
  // large for the type sets read.ec. Zero is refused because stopAt == 0 means playing to the
  // recording's end.
  if (read.ec != std::errc() || read.ptr != end || pass < 1 || pass > zv::RECORDING_MAX_PASSES) {
    error = "'--stop-at' takes a pass from 1 to " + std::to_string(zv::RECORDING_MAX_PASSES) +
            ", not '" + word + "'";
    return false;
  }
  return true;
}

// The scale after --cell-scale: a number from CELL_SCALE_MIN to CELL_SCALE_MAX.
bool takeScale(int argc, const char *const *argv, int &i, std::optional<double> &scale,
               std::string &error) {
  if (i + 1 >= argc) {
    error = "'--cell-scale' needs a scale";
    return false;
  }
  if (scale) {
    error = "'--cell-scale' given twice";
    return false;
  }
  const std::string word = argv[++i];
  const char *end = word.data() + word.size();
  // Read into a local first, so that a refused word leaves scale empty. The fixed format knows no
  // exponent: "1.5" is taken, while "1e0" stops at the e and is refused.
  double value = 0;
  const std::from_chars_result read =
      std::from_chars(word.data(), end, value, std::chars_format::fixed);
  // Written so that a scale that is not a number is refused too.
  if (read.ec != std::errc() || read.ptr != end ||
      !(value >= CELL_SCALE_MIN && value <= CELL_SCALE_MAX)) {
    error = "'--cell-scale' takes a number from " + std::to_string(CELL_SCALE_MIN) + " to " +
            std::to_string(CELL_SCALE_MAX) + " (such as 1.5), not '" + word + "'";
    return false;
  }
  scale = value;
  return true;
}

} // namespace

// Expects a freshly made Options: names or a scale left from an earlier call would be reported as
// given twice.
bool parseOptions(int argc, const char *const *argv, Options &options, std::string &error) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    bool taken = true;
    // Words are matched whole, so "--stop-at=5" is an unknown option; a value has to be the next
    // word.
    if (arg == "--help" || arg == "-h")
      options.help = true;
    else if (arg == "--version")
      options.version = true;
    else if (arg == "--headless")
      options.headless = true;
    else if (arg == "--record")
      taken = takeFile(argc, argv, i, options.recordFile, error);
    else if (arg == "--replay")
      taken = takeFile(argc, argv, i, options.replayFile, error);
    else if (arg == "--frame-text")
      taken = takeFile(argc, argv, i, options.frameTextFile, error);
    else if (arg == "--frame-colours")
      taken = takeFile(argc, argv, i, options.frameColoursFile, error);
    else if (arg == "--stop-at")
      taken = takePass(argc, argv, i, options.stopAt, error);
    else if (arg == "--cell-scale")
      taken = takeScale(argc, argv, i, options.cellScale, error);
    else {
      error = "unknown option '" + arg + "'";
      return false;
    }
    // Only the take functions clear this flag, and they have set error by then.
    if (!taken)
      return false;
  }
  if (!options.recordFile.empty() && !options.replayFile.empty()) {
    error = "'--record' and '--replay' do not go together";
    return false;
  }
  if (options.headless && options.replayFile.empty()) {
    error = "'--headless' goes with '--replay FILE' only";
    return false;
  }
  // Above zero means the option was given, as takePass() accepts nothing below 1.
  if (options.stopAt > 0 && options.replayFile.empty()) {
    error = "'--stop-at' goes with '--replay FILE' only";
    return false;
  }
  if (options.cellScale && !options.replayFile.empty()) {
    error = "'--cell-scale' does not go with '--replay': a replay has the cells of its recording";
    return false;
  }
  // Testing headless alone is enough here, because a headless run without a replay has already
  // been turned away above.
  if (!options.frameTextFile.empty() && !options.headless) {
    error = "'--frame-text' goes with '--replay FILE --headless' only";
    return false;
  }
  if (!options.frameColoursFile.empty() && !options.headless) {
    error = "'--frame-colours' goes with '--replay FILE --headless' only";
    return false;
  }
  return true;
}

#pragma once
// The program's command line: play (and record), or replay a recording.

#include <optional>
#include <string>

// The smallest and largest --cell-scale.
const int CELL_SCALE_MIN = 1;
const int CELL_SCALE_MAX = 4;

// The name of the recording every game keeps of itself in the run directory.
const char LAST_GAME_RECORDING[] = "last-game.zvrec";

// The usage text, for --help and after a bad option.
extern const char USAGE[];
// The program's name and version, for --version.
extern const char VERSION[];

struct Options {
  bool help = false;
  bool version = false;         // --version: the version, and nothing else
  std::string recordFile;       // --record FILE: where the game's input goes, besides the last game
  std::string replayFile;       // --replay FILE: the recording played back
  bool headless = false;        // --headless: the replay without a window, as fast as it goes
  std::string frameTextFile;    // --frame-text FILE: a headless replay's last frame, as text
  std::string frameColoursFile; // --frame-colours FILE: the same frame's colours
  long long stopAt = 0;         // --stop-at PASS: the replay ends after that pass; 0: at its end
  std::optional<double> cellScale; // --cell-scale SCALE: cells SCALE times 15 x 25 pixels
};

// Reads the arguments after the program's name; false with error set ("unknown option
// '-x'") when they make no sense.
bool parseOptions(int argc, const char *const *argv, Options &options, std::string &error);

// The program as the command line asks: exit code 0, 1 for a second copy, 2 for bad
// options or a recording refused.
int zorvanProgram(int argc, const char *const *argv);

#include "Options.h"

const char USAGE[] =
    "usage: zorvan [--record FILE | --replay FILE [--headless] | --help]\n"
    "\n"
    "  --record FILE  records the game's input in FILE (every game also keeps its last\n"
    "                 recording as "
    "last-game.zvrec in the run directory)\n"
    "  --replay FILE  plays a recording back in a window, at the pace it was played\n"
    "  --headless     with --replay: plays it back with no window, as fast as it goes,\n"
    "                 then prints the final state's digest and the log\n"
    "  --help         shows this text\n";

bool parseOptions(int argc, const char *const *argv, Options &options, std::string &error) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--record" || arg == "--replay") {
      std::string &file = arg == "--record" ? options.recordFile : options.replayFile;
      if (i + 1 >= argc || argv[i + 1][0] == '\0') {
        error = "'" + arg + "' needs a file";
        return false;
      }
      if (!file.empty()) {
        error = "'" + arg + "' given twice";
        return false;
      }
      file = argv[++i];
    } else {
      error = "unknown option '" + arg + "'";
      return false;
    }
  }
  if (!options.recordFile.empty() && !options.replayFile.empty()) {
    error = "'--record' and '--replay' do not go together";
    return false;
  }
  if (options.headless && options.replayFile.empty()) {
    error = "'--headless' goes with '--replay FILE' only";
    return false;
  }
  return true;
}

#include "Game.h"
#include "Options.h"
#include "ProcessNumber.h"
#include "Recorder.h"
#include "Recording.h"
#include "ReplayInput.h"
#include "RunLock.h"
#include "ScreenRules.h"
#include <zv/InputManager.h>
#include <zv/LogManager.h>
#include <zv/Platform.h>
#include <zv/Settings.h>
#include <zv/headless/Headless.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <system_error>
#include <utility>

namespace {

// A headless replay's log, apart from the log of a game that may be running here and
// from the log of another replay: named after the process, and gone once printed.
std::string replayLogName() {
  return "zorvan-replay-" + std::to_string(processNumber()) + ".log";
}

// The file's name from the root, links followed as far as they exist.
std::filesystem::path fullName(const std::string &file, std::error_code &error) {
  const std::filesystem::path absolute = std::filesystem::absolute(file, error);
  if (error)
    return {};
  return std::filesystem::weakly_canonical(absolute, error).lexically_normal();
}

// Whether both names are one file, whether it exists yet or not.
bool sameFile(const std::string &a, const std::string &b) {
  std::error_code error;
  if (std::filesystem::equivalent(a, b, error))
    return true;
  const std::filesystem::path first = fullName(a, error);
  if (error)
    return false;
  const std::filesystem::path second = fullName(b, error);
  return !error && first == second;
}

// The game recorded in FILE is kept as the last game too, written whole or not at all. A
// recording that is not whole leaves no last game (the game before went as this began).
void keepAsLastGame(const std::string &file) {
  if (zv::Recorder::getLastOutcome() != zv::Recorder::WHOLE)
    return;
  std::error_code error;
  const std::string part = zv::Recorder::partName(LAST_GAME_RECORDING);
  std::filesystem::copy_file(file, part, std::filesystem::copy_options::overwrite_existing, error);
  if (!error)
    std::filesystem::rename(part, LAST_GAME_RECORDING, error);
  if (!error)
    return;
  std::fprintf(stderr, "zorvan: the game is not kept as %s: %s\n", LAST_GAME_RECORDING,
               error.message().c_str());
  std::filesystem::remove(part, error);
  std::filesystem::remove(LAST_GAME_RECORDING, error);
}

int play(const Options &options) {
  const std::string file = options.recordFile.empty() ? LAST_GAME_RECORDING : options.recordFile;
  if (sameFile(file, zv::LOGFILE_NAME)) {
    std::fprintf(stderr, "zorvan: %s: the game's log is written there, not a recording\n",
                 file.c_str());
    return 2;
  }
  if (!holdRunDirectory())
    return 1;
  // The last game is this one or none: a game killed before its end leaves no older game
  // under that name.
  std::error_code error;
  if (!sameFile(file, LAST_GAME_RECORDING))
    std::filesystem::remove(LAST_GAME_RECORDING, error);
  zv::Settings settings;
  settings.recordFile = file;
  const double scale = options.cellScale.value_or(1);
  settings.cellPixels = zv::CellPixels{static_cast<float>(zv::CELL_WIDTH_PIXELS * scale),
                                       static_cast<float>(zv::CELL_HEIGHT_PIXELS * scale)};
  const int result = zorvanMain(std::move(settings), true);
  if (!sameFile(file, LAST_GAME_RECORDING))
    keepAsLastGame(file);
  return result;
}

// How the replay ended, on standard error, and the exit code: 0 when it played to its
// end, was closed or stopped by a signal; 1 when the game did not start or ended before
// the recording did (the game took another turn).
int finished(const std::string &file, const zv::ReplayInput &input) {
  const long long passes = input.getLastPass();
  if (input.getPasses() == 0) {
    std::fprintf(stderr, "zorvan: %s: the game did not start, nothing was replayed\n",
                 file.c_str());
    return 1;
  }
  if (input.getPasses() >= passes)
    return 0;
  if (input.isWindowClosed()) {
    std::fprintf(stderr, "zorvan: %s: the replay's window was closed at pass %lld of %lld\n",
                 file.c_str(), input.getPasses(), passes);
    return 0;
  }
  if (const int signal = zv::Platform::get().getStopSignal()) {
    std::fprintf(stderr, "zorvan: %s: the replay was stopped by signal %d at pass %lld of %lld\n",
                 file.c_str(), signal, input.getPasses(), passes);
    return 0;
  }
  std::fprintf(stderr, "zorvan: %s: the game ended at pass %lld of the recording's %lld\n",
               file.c_str(), input.getPasses(), passes);
  return 1;
}

// The frame last shown, one line a row of cells: its characters, or its cells' colours;
// false (said on standard error) when the file cannot be written.
bool writeFrameText(const std::string &file, const zv::MemorySurface &surface, bool colours) {
  std::ofstream out(file, std::ios::binary);
  for (int y = 0; out && y < surface.getRows(); ++y)
    out << (colours ? surface.colorRow(y) : surface.row(y)) << '\n';
  out.close();
  if (out)
    return true;
  std::fprintf(stderr, "zorvan: %s: the frame could not be written\n", file.c_str());
  return false;
}

int replayHeadless(const Options &options, zv::Settings settings, const zv::ReplayInput &input,
                   const zv::RecordingHeader &header) {
  const std::string log = replayLogName();
  // No window, no sound device, and the clock as fast as the passes go.
  const zv::MemorySurface &frame =
      *zv::useHeadless(settings, header.widthPixels, header.heightPixels).surface;
  settings.logFile = log;
  zorvanMain(std::move(settings), true);
  std::fflush(stdout);
  {
    std::ifstream written(log);
    std::cout << written.rdbuf() << std::flush;
  }
  std::error_code error;
  std::filesystem::remove(log, error);
  const int result = finished(options.replayFile, input);
  if (!options.frameTextFile.empty() && !writeFrameText(options.frameTextFile, frame, false))
    return result == 0 ? 1 : result;
  if (!options.frameColoursFile.empty() && !writeFrameText(options.frameColoursFile, frame, true))
    return result == 0 ? 1 : result;
  return result;
}

// The screen rules a recording was played under, while it replays; the program's own
// after.
class RulesOfItsTime {
public:
  explicit RulesOfItsTime(const std::string &engineVersion) : before(screenRules()) {
    useScreenRulesOf(engineVersion);
  }
  ~RulesOfItsTime() { screenRules() = before; }
  RulesOfItsTime(const RulesOfItsTime &) = delete;
  RulesOfItsTime &operator=(const RulesOfItsTime &) = delete;

private:
  const ScreenRules before;
};

int replay(const Options &options) {
  if (!options.headless && sameFile(options.replayFile, zv::LOGFILE_NAME)) {
    std::fprintf(stderr, "zorvan: %s: the replay's log is written there, not a recording\n",
                 options.replayFile.c_str());
    return 2;
  }
  zv::Recording recording;
  std::string error;
  if (!zv::readRecordingFile(options.replayFile, recording, error)) {
    std::fprintf(stderr, "zorvan: %s\n", error.c_str());
    return 2;
  }
  if (!recording.cutShort.empty())
    std::fprintf(stderr, "zorvan: %s\n", recording.cutShort.c_str());
  const zv::RecordingHeader header = recording.header;
  // Where a press lands, and what the title holds, as when the game was played: for this
  // replay alone.
  const RulesOfItsTime rules(header.engine);
  zv::Settings settings;
  settings.seed = header.seed;
  settings.passMilliseconds = header.passMilliseconds;
  // The cells the game was played in, whatever their size was: the recording's input and
  // the world are in cells.
  settings.cells = zv::CellCount{header.columns, header.rows};
  auto input = std::make_unique<zv::ReplayInput>(std::move(recording));
  input->setLastPass(options.stopAt);
  const zv::ReplayInput &replayed = *input;
  settings.input = std::move(input);
  if (options.headless)
    return replayHeadless(options, std::move(settings), replayed, header);
  if (!holdRunDirectory())
    return 1;
  // On a desktop of another size the game is played in a window of the recorded one.
  int width = 0, height = 0;
  if (zv::Platform::get().getDesktopSize(width, height) &&
      (width != header.widthPixels || height != header.heightPixels))
    settings.windowed = zv::PixelSize{header.widthPixels, header.heightPixels};
  zorvanMain(std::move(settings), true);
  return finished(options.replayFile, replayed);
}

} // namespace

int zorvanProgram(int argc, const char *const *argv) {
  Options options;
  std::string error;
  if (!parseOptions(argc, argv, options, error)) {
    std::fprintf(stderr, "zorvan: %s\n%s", error.c_str(), USAGE);
    return 2;
  }
  if (options.help) {
    std::fputs(USAGE, stdout);
    return 0;
  }
  if (options.version) {
    std::fputs(VERSION, stdout);
    return 0;
  }
  return options.replayFile.empty() ? play(options) : replay(options);
}

#include "Game.h"
#include "Options.h"
#include "RunLock.h"
#include <zv/InputManager.h>
#include <zv/Platform.h>
#include <zv/Recording.h>
#include <zv/ReplayInput.h>
#include <zv/Settings.h>
#include <zv/testing/ManualPlatform.h>
#include <zv/testing/MemorySurface.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <system_error>
#include <utility>

namespace {

// The headless replay's log, apart from the log of a game that may be running here.
const char REPLAY_LOG[] = "zorvan-replay.log";

int play(const Options &options) {
  if (!holdRunDirectory())
    return 1;
  zv::Settings settings;
  settings.recordFile = options.recordFile.empty() ? LAST_GAME_RECORDING : options.recordFile;
  const int result = zorvanMain(std::move(settings), true);
  if (!options.recordFile.empty()) {
    std::error_code error;
    std::filesystem::copy_file(options.recordFile, LAST_GAME_RECORDING,
                               std::filesystem::copy_options::overwrite_existing, error);
  }
  return result;
}

// A replay that ended before the recording did was no replay of it: the game took
// another turn.
int finished(const std::string &file, const zv::ReplayInput &input, long long passes) {
  if (input.getPasses() >= passes)
    return 0;
  std::fprintf(stderr, "zorvan: %s: the game ended at pass %lld of the recording's %lld\n",
               file.c_str(), input.getPasses(), passes);
  return 1;
}

int replay(const Options &options) {
  zv::Recording recording;
  std::string error;
  if (!zv::readRecordingFile(options.replayFile, recording, error)) {
    std::fprintf(stderr, "zorvan: %s\n", error.c_str());
    return 2;
  }
  const zv::RecordingHeader header = recording.header;
  const long long passes = recording.passCount;
  zv::Settings settings;
  settings.seed = header.seed;
  settings.passMilliseconds = header.passMilliseconds;
  auto input = std::make_unique<zv::ReplayInput>(std::move(recording));
  const zv::ReplayInput &replayed = *input;
  settings.input = std::move(input);
  if (options.headless) {
    settings.platform =
        std::make_unique<zv::ManualPlatform>(header.widthPixels, header.heightPixels);
    settings.surface = std::make_unique<zv::MemorySurface>();
    settings.logFile = REPLAY_LOG;
    zorvanMain(std::move(settings), true);
    std::fflush(stdout);
    std::ifstream log(REPLAY_LOG);
    std::cout << log.rdbuf() << std::flush;
    return finished(options.replayFile, replayed, passes);
  }
  if (!holdRunDirectory())
    return 1;
  // On a desktop of another size the game is played in a window of the recorded one.
  int width = 0, height = 0;
  if (zv::Platform::get().getDesktopSize(width, height) &&
      (width != header.widthPixels || height != header.heightPixels))
    settings.windowed = zv::PixelSize{header.widthPixels, header.heightPixels};
  zorvanMain(std::move(settings), true);
  return finished(options.replayFile, replayed, passes);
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
  return options.replayFile.empty() ? play(options) : replay(options);
}

// Figures for a whole game headless through the program's entry: played by a scripted
// player, as the long game is, and replayed from that game's recording. Both count
// passes of the game loop per second.

#include "Game.h"
// The earlier trees that bench/side-by-side.sh builds this file in have the recording's
// headers among the public ones.
#if __has_include("Recording.h")
#include "Recording.h"
#include "ReplayInput.h"
#else
#include <zv/Recording.h>
#include <zv/ReplayInput.h>
#endif
#include <zv/testing/TestEngine.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

const char RECORDING[] = "bench.zvrec";
// About three minutes of play: P, a gun tower every 300 passes while money lasts, Q.
const int GAME_PASSES = 6000;

zv::TestEngine::Options gameData() {
  zv::TestEngine::Options options;
  options.startUp = false;
  for (const char *item : {"sprites", "sounds", "zv-font.ttf"})
    options.copyIn.push_back(std::string(ZV_BENCH_RUN_DIR) + "/" + item);
  return options;
}

void script(zv::ScriptedInput &input, int pass) {
  input.releaseButton(zv::LEFT);
  if (pass == 5)
    input.queueKeyPress(zv::P);
  else if (pass == GAME_PASSES)
    input.queueKeyPress(zv::Q);
  else if (pass % 300 == 0)
    input.queueKeyPress(zv::NUM1);
  else if (pass % 300 == 1) {
    const int place = pass / 300;
    input.queuePointerMove(60 + 150 * (place % 6), 100 + 100 * (place / 6 % 4));
    input.holdButton(zv::LEFT);
  }
}

// Plays the scripted game; with a file, records it there. The passes played.
long long playScripted(const std::string &recordFile) {
  zv::TestEngine engine(gameData());
  zv::ScriptedInput &input = engine.input();
  input.setScript([&input](int pass) { script(input, pass); });
  zv::Settings settings = engine.takeSettings();
  settings.seed = 1;
  settings.recordFile = recordFile;
  zorvanMain(std::move(settings));
  return input.getPasses();
}

// The passes per second, and per game.
void count(benchmark::State &state, long long passes) {
  const auto total = static_cast<double>(passes);
  state.counters["passes/s"] = benchmark::Counter(total, benchmark::Counter::kIsRate);
  state.counters["passes"] = benchmark::Counter(total, benchmark::Counter::kAvgIterations);
}

void BM_ScriptedGame(benchmark::State &state) {
  long long passes = 0;
  for (auto _ : state)
    passes += playScripted("");
  count(state, passes);
}
BENCHMARK(BM_ScriptedGame)->Unit(benchmark::kMillisecond);

void BM_ReplayHeadless(benchmark::State &state) {
  zv::Recording recording;
  {
    const std::string file = (std::filesystem::temp_directory_path() / RECORDING).string();
    playScripted(file);
    std::string error;
    if (!zv::readRecordingFile(file, recording, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    std::filesystem::remove(file);
  }
  long long passes = 0;
  for (auto _ : state) {
    zv::TestEngine engine(gameData());
    zv::Settings settings = engine.takeSettings();
    settings.seed = recording.header.seed;
    auto input = std::make_unique<zv::ReplayInput>(recording);
    const zv::ReplayInput &replay = *input;
    settings.input = std::move(input);
    zorvanMain(std::move(settings));
    passes += replay.getPasses();
  }
  count(state, passes);
}
BENCHMARK(BM_ReplayHeadless)->Unit(benchmark::kMillisecond);

} // namespace

// Figures for the game on the engine: a tower's search for its target in a crowded world,
// and whole headless games played by the long game's player, in passes per second. The
// games read the game's sprites, sounds and font from the working directory: run from the
// run directory.

#include "BenchEngine.h"
#include "Enemy.h"
#include "Game.h"
#include "SteadyPlayer.h"
#include "Tower.h"
#include <zv/GameManager.h>
#include <zv/Settings.h>
#include <zv/WorldManager.h>
#include <zv/headless/ManualPlatform.h>
#include <zv/headless/MemorySurface.h>
#include <zv/testing/TestEngine.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A world of so many objects on a 2-cell lattice, one in ten an enemy, and a tower in
// the middle with a few enemies within its range.
void BM_TowerTargetSearch(benchmark::State &state) {
  BenchEngine engine;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    const zv::Vector where(static_cast<float>(i % 100) * 2, static_cast<float>(i / 100) * 2);
    if (i % 10 == 0) {
      (new Enemy)->setPosition(where);
    } else {
      zv::Object *object = new zv::Object;
      object->setSolidness(zv::SPECTRAL);
      object->setPosition(where);
    }
  }
  Tower *tower = new Tower(zv::Vector(100, static_cast<float>(count / 200) * 2 + 1));
  for (auto _ : state) {
    tower->setTarget(nullptr);
    benchmark::DoNotOptimize(tower->findTarget());
    // Each search lists the tower with its target: take it off again, so that the
    // lists do not grow from one search to the next.
    if (Enemy *target = tower->getTarget())
      target->removeWatcher(tower);
  }
  state.SetComplexityN(count);
}
BENCHMARK(BM_TowerTargetSearch)->Arg(100)->Arg(1000)->Arg(5000)->Complexity();

// A whole game of so many waves through the program's entry and game loop, on the same
// calendar seed every time.
void BM_HeadlessGame(benchmark::State &state) {
  double passes = 0;
  for (auto _ : state) {
    zv::TestEngine::Options options;
    options.copyIn = {"sprites", "sounds", "zv-font.ttf"};
    options.startUp = false;
    zv::TestEngine engine(options);
    engine.platform().setCalendarSeconds(3);
    SteadyPlayer player(engine.input(), static_cast<int>(state.range(0)));
    HealthKeeper health;
    engine.input().setScript([&](int pass) {
      player.pass(pass);
      if (SteadyPlayer::isPlaying())
        health.pass();
    });
    if (zorvanMain(engine.takeSettings()) != 0 || player.getPasses() == 0) {
      state.SkipWithError("the game did not run: start from the run directory");
      return;
    }
    passes += player.getPasses();
  }
  state.counters["passes"] = benchmark::Counter(passes, benchmark::Counter::kAvgIterations);
  state.counters["passes_per_s"] = benchmark::Counter(passes, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessGame)->Arg(40)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

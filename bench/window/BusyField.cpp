// The real game loop in a real window with a busy field: a few hundred enemies walking
// the road, gun towers firing at them, the HUD. Runs for 60 seconds of wall-clock time
// and prints how many passes there were, how many overran the pass length, as the log's
// overrun lines count them, and the work of a pass (all of it but the loop's sleep) at
// its median and 99th percentile. Needs an X display; run it from a run directory.

#include "Game.h"
#include "GunTower.h"
#include "Health.h"
#include "Path.h"
#include "PathState.h"
#include "WaveState.h"
#include "Waves.h"
#include <zv/DisplayManager.h>
#include <zv/GameManager.h>
#include <zv/LogManager.h>
#include <zv/Platform.h>
#include <zv/Settings.h>
#include <zv/WorldManager.h>
#include <zv/testing/ScriptedInput.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

const long long RUN_MILLISECONDS = 60000;
const int BUSY_WAVE = 40;
const int WAVES_AT_ONCE = 3;

// The player's health, kept from running out so that the run lasts its time.
void topUpHealth() {
  const zv::ObjectList &objects = zv::WorldManager::getInstance().getObjects();
  for (int i = 0; i < objects.getCount(); ++i)
    if (auto *health = dynamic_cast<Health *>(objects.get(i)))
      if (health->getValue() < 5)
        health->setValue(10);
}

// The system's platform, with the work of every pass timed: from the pass's start to the
// loop's sleep, or to the next pass's start when it overran and did not sleep.
class TimedPlatform : public zv::Platform {
public:
  explicit TimedPlatform(zv::Platform &system) : real(system) {}
  bool getDesktopSize(int &width, int &height) override {
    return real.getDesktopSize(width, height);
  }
  long long getMonotonicMilliseconds() override { return real.getMonotonicMilliseconds(); }
  void sleepMilliseconds(long milliseconds) override {
    endPass();
    real.sleepMilliseconds(milliseconds);
  }
  bool requestTimerResolution() override { return real.requestTimerResolution(); }
  void releaseTimerResolution() override { real.releaseTimerResolution(); }
  bool getLocalTimeOfDay(int &hours, int &minutes, int &seconds) override {
    return real.getLocalTimeOfDay(hours, minutes, seconds);
  }
  long long getCalendarSeconds() override { return real.getCalendarSeconds(); }
  void catchStopSignals() override { real.catchStopSignals(); }
  int getStopSignal() override { return real.getStopSignal(); }

  void startPass() {
    endPass();
    passStart = Clock::now();
    inPass = true;
  }
  // The work of a pass in milliseconds at the given share of the passes, from 0 to 1.
  int overrunsAfterTheFirst() const { return laterOverruns; }
  double workAt(double share) {
    if (work.empty())
      return 0;
    std::sort(work.begin(), work.end());
    return work[static_cast<std::size_t>(share * static_cast<double>(work.size() - 1))];
  }

private:
  using Clock = std::chrono::steady_clock;
  void endPass() {
    if (!inPass)
      return;
    work.push_back(std::chrono::duration<double, std::milli>(Clock::now() - passStart).count());
    if (work.size() > 1 && work.back() >= 33)
      ++laterOverruns;
    inPass = false;
  }

  zv::Platform &real;
  Clock::time_point passStart;
  bool inPass = false;
  std::vector<double> work;
  int laterOverruns = 0;
};

int countOverruns() {
  std::ifstream log("zorvan.log");
  std::string line;
  int overruns = 0;
  while (std::getline(log, line))
    if (line.find("WARN  Game loop took") != std::string::npos)
      ++overruns;
  return overruns;
}

} // namespace

int main() {
  zv::Settings settings;
  settings.platform = std::make_unique<TimedPlatform>(zv::Platform::get());
  TimedPlatform &timed = static_cast<TimedPlatform &>(*settings.platform);
  auto script = std::make_unique<zv::ScriptedInput>();
  zv::ScriptedInput *player = script.get();
  settings.input = std::move(script);
  zv::GameManager &game = zv::GameManager::getInstance();
  if (game.startUp(std::move(settings)) != 0 || loadResources() != 0) {
    std::fprintf(stderr, "busy-field: the engine did not start\n");
    return 1;
  }
  zv::LogManager::getInstance().setFlush(true);
  zv::WorldManager &world = zv::WorldManager::getInstance();
  const zv::DisplayManager &display = zv::DisplayManager::getInstance();
  world.setView(zv::Box(zv::Vector(0, 0), zv::Vector(static_cast<float>(display.getHorizontal()),
                                                     static_cast<float>(display.getVertical()))));
  world.setBoundary(zv::Box(zv::Vector(0, 0), zv::Vector(500, 500)));
  populateWorld();
  // A late game: the road grown one node a wave, three of its waves at once, and
  // towers along the road's start.
  for (int i = 0; i < BUSY_WAVE; ++i)
    extendPath(getPathState());
  getWaveState().wave = BUSY_WAVE;
  for (int i = 0; i < WAVES_AT_ONCE; ++i)
    spawnWave();
  if (Path *head = getPathState().head)
    for (float x : {4.0f, 14.0f, 24.0f})
      new GunTower(head->getPosition() + zv::Vector(x, -4));
  world.setViewPosition(getPathState().head ? getPathState().head->getPosition()
                                            : zv::Vector(0, 0));

  zv::Platform &platform = zv::Platform::get();
  const long long start = platform.getMonotonicMilliseconds();
  int passes = 0;
  int mostEnemies = 0;
  player->setScript([&](int) {
    timed.startPass();
    ++passes;
    topUpHealth();
    if (getWaveState().remaining > mostEnemies)
      mostEnemies = getWaveState().remaining;
    if (platform.getMonotonicMilliseconds() - start >= RUN_MILLISECONDS)
      game.setGameOver(true);
  });
  game.run();
  const int overruns = countOverruns();
  std::printf("desktop %d x %d: %d passes, %d overran (%.1f %%), most enemies alive %d, "
              "%d passes after the first took 33 ms or more, work per pass p50 %.2f ms, "
              "p99 %.2f ms\n",
              display.getHorizontalPixels(), display.getVerticalPixels(), passes, overruns,
              passes ? 100.0 * overruns / passes : 0.0, mostEnemies, timed.overrunsAfterTheFirst(),
              timed.workAt(0.5), timed.workAt(0.99));
  game.shutDown();
  return 0;
}

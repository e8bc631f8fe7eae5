// Figures for the game on the engine: a tower's search for its target in a crowded world,
// and whole headless games played by a scripted player, in passes per second. The games
// read the game's sprites, sounds and font from the working directory: run from the run
// directory.

#include "Bank.h"
#include "BenchEngine.h"
#include "Enemy.h"
#include "Game.h"
#include "GunTower.h"
#include "Health.h"
#include "Tower.h"
#include "TowerKind.h"
#include "WaveState.h"
#include <zv/GameManager.h>
#include <zv/Settings.h>
#include <zv/WorldManager.h>
#include <zv/testing/ManualPlatform.h>
#include <zv/testing/MemorySurface.h>
#include <zv/testing/TestEngine.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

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

// Plays as the long game's player does: builds gun towers beside the road while money
// allows and there are fewer than twelve, then buys the cheapest tower's next level; its
// health is kept topped up, so that the waves grow as far as they will.
class Player {
public:
  Player(zv::TestEngine &testEngine, int waveCount) : engine(testEngine), waves(waveCount) {}

  int getPasses() const { return passes; }

  void pass(int passNumber) {
    zv::ScriptedInput &input = engine.input();
    input.releaseButton(zv::LEFT);
    input.releaseKey(zv::S);
    if (getWaveState().wave < 1) {
      input.queueKeyPress(zv::P);
      return;
    }
    ++passes;
    if (getWaveState().wave > waves) {
      input.queueKeyPress(zv::Q);
      return;
    }
    topUpHealth();
    if (zv::WorldManager::getInstance().getView().corner.y < 28) {
      input.holdKey(zv::S);
      return;
    }
    if (passNumber % 5 == 0)
      act();
  }

private:
  void topUpHealth() {
    const zv::ObjectList &objects = zv::WorldManager::getInstance().getObjects();
    for (int i = 0; i < objects.getCount() && !health; ++i)
      health = dynamic_cast<Health *>(objects.get(i));
    if (health && health->getValue() < 5)
      health->setValue(START_HEALTH);
  }

  static bool toPixels(zv::Vector where, int &x, int &y) {
    const zv::Box view = zv::WorldManager::getInstance().getView();
    const zv::Vector cell = where - view.corner;
    if (cell.x < 2 || cell.y < 4 || cell.x > view.getWidth() - 2 || cell.y > view.getHeight() - 4)
      return false;
    x = static_cast<int>(cell.x * 15);
    y = static_cast<int>(cell.y * 25);
    return true;
  }

  static bool isFree(zv::Vector spot) {
    const zv::Box box(spot - zv::Vector(1.5f, 1.5f), spot + zv::Vector(1.5f, 1.5f));
    const zv::ObjectList &objects = zv::WorldManager::getInstance().getObjects();
    for (int i = 0; i < objects.getCount(); ++i)
      if (objects.get(i)->getType() != "Reticle" &&
          zv::boxIntersectsBox(zv::getWorldBox(objects.get(i)), box))
        return false;
    return true;
  }

  void act() {
    zv::ScriptedInput &input = engine.input();
    const int money = Bank::getInstance().getValue();
    std::vector<Tower *> towers;
    std::vector<zv::Vector> spots;
    const zv::ObjectList &objects = zv::WorldManager::getInstance().getObjects();
    for (int i = 0; i < objects.getCount(); ++i) {
      zv::Object *object = objects.get(i);
      if (auto *tower = dynamic_cast<Tower *>(object))
        towers.push_back(tower);
      else if (object->getType() == "Path")
        for (zv::Vector side : {zv::Vector(0, 4), zv::Vector(0, -4), zv::Vector(5, 4)})
          spots.push_back(object->getPosition() + side);
    }
    int x = 0, y = 0;
    if (money >= GUN_TOWER.price && towers.size() < 12) {
      for (size_t k = 0; k < spots.size(); ++k) {
        const zv::Vector spot = spots[(nextSpot + k) % spots.size()];
        if (toPixels(spot, x, y) && isFree(spot)) {
          nextSpot = (nextSpot + k + 1) % spots.size();
          input.queuePointerMove(x, y);
          input.queueKeyPress(zv::NUM1);
          input.setPointer(x, y);
          input.holdButton(zv::LEFT);
          return;
        }
      }
    }
    Tower *cheapest = nullptr;
    for (Tower *tower : towers)
      if (!cheapest || tower->getLevel() < cheapest->getLevel())
        cheapest = tower;
    if (cheapest && money >= upgradePrice(GUN_TOWER, cheapest->getLevel()) &&
        toPixels(cheapest->getPosition(), x, y)) {
      input.queueKeyPress(zv::ESCAPE);
      input.queuePointerMove(x, y);
      input.queueButtonPress(zv::LEFT, x, y);
    }
  }

  zv::TestEngine &engine;
  int waves;
  int passes = 0;
  size_t nextSpot = 0;
  Health *health = nullptr;
};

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
    Player player(engine, static_cast<int>(state.range(0)));
    engine.input().setScript([&](int pass) { player.pass(pass); });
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

// Figures for the hot paths of a pass: moving a crowd of solid objects with collisions,
// one collision search in a full world, drawing a full screen, and reading a sprite.

#include "BenchEngine.h"
#include "SpriteFile.h"
#include <zv/DisplayManager.h>
#include <zv/EventStep.h>
#include <zv/GameManager.h>
#include <zv/InputSource.h>
#include <zv/Object.h>
#include <zv/Settings.h>
#include <zv/WorldManager.h>
#include <zv/headless/ManualPlatform.h>
#include <zv/headless/MemorySurface.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>

namespace {

// A crowd of soft walkers spread over the world, each one cell wide.
void fillWorld(int count) {
  for (int i = 0; i < count; ++i) {
    zv::Object *walker = new zv::Object;
    walker->setSolidness(zv::SOFT);
    walker->setPosition(
        zv::Vector(static_cast<float>(i % 250) * 2, static_cast<float>(i / 250) * 4));
    walker->setDirection(zv::Vector(1, 0));
    walker->setSpeed(0.1f);
  }
}

void BM_UpdateCrowd(benchmark::State &state) {
  BenchEngine engine;
  fillWorld(static_cast<int>(state.range(0)));
  for (auto _ : state)
    zv::WorldManager::getInstance().update();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UpdateCrowd)->Arg(100)->Arg(1000)->Arg(5000);

// A crowd that collides as it walks: rows of soft walkers one cell apart, each touching
// its neighbours, every row walking right through a hard post at every tenth place.
void fillCollidingCrowd(int count) {
  for (int i = 0; i < count; ++i) {
    zv::Object *object = new zv::Object;
    object->setPosition(
        zv::Vector(static_cast<float>(i % 400), 3 + static_cast<float>(i / 400) * 3));
    if (i % 10 == 0)
      continue;
    object->setSolidness(zv::SOFT);
    object->setDirection(zv::Vector(1, 0));
    object->setSpeed(0.1f);
  }
}

// One pass of the world as the game loop makes it: the step event to every object, the
// moves with their collisions, and the drawing of what the view shows.
void BM_WorldPass(benchmark::State &state) {
  BenchEngine engine;
  const int count = static_cast<int>(state.range(0));
  fillCollidingCrowd(count);
  zv::WorldManager &world = zv::WorldManager::getInstance();
  int step = 0;
  for (auto _ : state) {
    zv::EventStep event(++step);
    world.onEvent(event);
    world.update();
    world.draw();
    zv::DisplayManager::getInstance().swapBuffers();
  }
  state.SetComplexityN(count);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_WorldPass)->Arg(100)->Arg(1000)->Arg(5000)->Complexity(benchmark::oN);

void BM_CollisionSearchInFullWorld(benchmark::State &state) {
  BenchEngine engine;
  fillWorld(zv::MAX_OBJECTS - 1);
  zv::Object *probe = new zv::Object;
  zv::WorldManager &world = zv::WorldManager::getInstance();
  for (auto _ : state)
    benchmark::DoNotOptimize(world.getCollisions(probe, zv::Vector(100, 40)));
}
BENCHMARK(BM_CollisionSearchInFullWorld);

void BM_DrawFullScreenOfCharacters(benchmark::State &state) {
  BenchEngine engine;
  zv::DisplayManager &display = zv::DisplayManager::getInstance();
  const std::string row(static_cast<size_t>(display.getHorizontal()), '#');
  for (auto _ : state) {
    for (int y = 0; y < display.getVertical(); ++y)
      display.drawString(zv::Vector(0, static_cast<float>(y)), row, zv::LEFT_JUSTIFIED, zv::GREEN,
                         false);
    display.swapBuffers();
  }
  state.SetItemsProcessed(state.iterations() * display.getHorizontal() * display.getVertical());
}
BENCHMARK(BM_DrawFullScreenOfCharacters);

void BM_ReadSprite(benchmark::State &state) {
  std::string text = "frames 13\nwidth 5\nheight 4\ncolor yellow\n";
  for (int f = 0; f < 13; ++f)
    text += "=====\n     \n     \n=====\nend\n";
  text += "eof\n";
  for (auto _ : state) {
    std::istringstream file(text);
    benchmark::DoNotOptimize(zv::readSprite(file, "path"));
  }
}
BENCHMARK(BM_ReadSprite);

} // namespace

#pragma once
// The engine with a manual clock and a window in memory, started once per benchmark, on a
// world of 500 x 500 cells.

#include <zv/GameManager.h>
#include <zv/Settings.h>
#include <zv/WorldManager.h>
#include <zv/headless/ManualPlatform.h>
#include <zv/headless/MemorySurface.h>

#include <memory>

class BenchEngine {
public:
  BenchEngine() {
    zv::Settings settings;
    settings.platform = std::make_unique<zv::ManualPlatform>(1920, 1080);
    settings.surface = std::make_unique<zv::MemorySurface>();
    zv::GameManager::getInstance().startUp(std::move(settings));
    zv::WorldManager::getInstance().setBoundary(zv::Box(zv::Vector(0, 0), zv::Vector(500, 500)));
  }
  ~BenchEngine() { zv::GameManager::getInstance().shutDown(); }
  BenchEngine(const BenchEngine &) = delete;
  BenchEngine &operator=(const BenchEngine &) = delete;
};

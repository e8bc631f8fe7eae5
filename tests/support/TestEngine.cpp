/*
 * Wires a manual clock, an in-memory surface and scripted input into the engine's singletons, then
 * starts the GameManager if asked. The clock carries the desktop size, so it is installed before
 * the display measures the desktop. The destructor shuts the game down first, while the three are
 * still in place, then detaches them.
 */
#include "TestEngine.h"

#include <zv/DisplayManager.h>
#include <zv/GameManager.h>
#include <zv/InputManager.h>

#include <filesystem>

TestEngine::TestEngine() : TestEngine(Options()) {}

TestEngine::TestEngine(const Options &options)
    : clock(options.desktopWidth, options.desktopHeight) {
  if (options.copyGameData) {
    namespace fs = std::filesystem;
    const auto recursive = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
    fs::copy(runPath("sprites"), fs::path(scratch.path()) / "sprites", recursive);
    fs::copy(runPath("sounds"), fs::path(scratch.path()) / "sounds", recursive);
    fs::copy(runPath("zv-font.ttf"), fs::path(scratch.path()) / "zv-font.ttf",
             fs::copy_options::overwrite_existing);
  }
  zv::Platform::install(&clock);
  zv::DisplayManager &display = zv::DisplayManager::getInstance();
  display.measureDesktop();
  auto memory = std::make_unique<zv::MemorySurface>();
  // The raw pointer is taken before the move hands ownership to the display; it serves surface()
  // afterwards.
  screen = memory.get();
  display.useSurface(std::move(memory));
  auto scripted = std::make_unique<zv::ScriptedInput>();
  player = scripted.get();
  zv::InputManager::getInstance().useInput(std::move(scripted));
  if (options.startUp)
    zv::GameManager::getInstance().startUp();
}

TestEngine::~TestEngine() {
  zv::GameManager::getInstance().shutDown();
  zv::InputManager::getInstance().useInput(nullptr);
  zv::DisplayManager::getInstance().useSurface(nullptr);
  zv::Platform::install(nullptr);
}

int pixelX(float cellX) {
  // Cell 3 gives 3 * 15 + 7 = 52.
  return static_cast<int>(cellX * 15 + 7);
}
int pixelY(float cellY) {
  return static_cast<int>(cellY * 25 + 12);
}

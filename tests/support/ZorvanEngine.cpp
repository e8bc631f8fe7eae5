/*
 * Translates the game's own options into those of zv::TestEngine, which does the set-up, and
 * resolves paths against the source and run directories fixed at build time. The pixel helpers
 * leave the cell size to the scripted input.
 */
#include "ZorvanEngine.h"

#include <string>

namespace {

zv::TestEngine::Options engineOptions(const ZorvanEngine::Options &options) {
  zv::TestEngine::Options chosen;
  chosen.desktopWidth = options.desktopWidth;
  chosen.desktopHeight = options.desktopHeight;
  if (options.copyGameData)
    chosen.copyIn = {runPath("sprites"), runPath("sounds"), runPath("zv-font.ttf")};
  chosen.startUp = options.startUp;
  return chosen;
}

} // namespace

ZorvanEngine::ZorvanEngine() : ZorvanEngine(Options()) {}

ZorvanEngine::ZorvanEngine(const Options &options) : zv::TestEngine(engineOptions(options)) {}

std::string sourcePath(const std::string &relative) {
  return std::string(ZV_SOURCE_DIR) + "/" + relative;
}

std::string runPath(const std::string &relative) {
  return std::string(ZV_RUN_DIR) + "/" + relative;
}

int pixelX(float cellX) {
  int x = 0, y = 0;
  // The cast drops the fraction first, so 3.9 asks for cell 3. The row is irrelevant here and
  // passed as 0.
  zv::ScriptedInput::pixelOfCell(static_cast<int>(cellX), 0, x, y);
  return x;
}
int pixelY(float cellY) {
  int x = 0, y = 0;
  zv::ScriptedInput::pixelOfCell(0, static_cast<int>(cellY), x, y);
  return y;
}

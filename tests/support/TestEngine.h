#pragma once
// The whole engine in-process with its test seams: a manual clock, a window in memory
// and scripted input, started in a scratch directory of its own. With the game's data
// copied in, the real program entry runs here exactly as it does on a desktop.

#include "ScratchDir.h"
#include <zv/testing/ManualPlatform.h>
#include <zv/testing/MemorySurface.h>
#include <zv/testing/ScriptedInput.h>

class TestEngine {
public:
  struct Options {
    int desktopWidth = 960;
    int desktopHeight = 600;
    bool copyGameData = true; // sprites/, sounds/ and the font from the run directory
    bool startUp = true;      // start the GameManager now
  };

  TestEngine();
  explicit TestEngine(const Options &options);
  ~TestEngine();
  TestEngine(const TestEngine &) = delete;
  TestEngine &operator=(const TestEngine &) = delete;

  zv::ManualPlatform &platform() { return clock; }
  zv::MemorySurface &surface() { return *screen; }
  zv::ScriptedInput &input() { return *player; }
  const ScratchDir &dir() const { return scratch; }

private:
  ScratchDir scratch;
  zv::ManualPlatform clock;
  zv::MemorySurface *screen;
  zv::ScriptedInput *player;
};

// Window pixel of the centre of a cell on a 960 x 600 desktop (15 x 25 pixel cells).
int pixelX(float cellX);
int pixelY(float cellY);

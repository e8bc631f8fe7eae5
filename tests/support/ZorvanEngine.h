#pragma once
// The engine's test wiring with Zorvan's data: the game's sprites, sounds and font copied
// in from the run directory, so that the real program entry runs here exactly as it does
// on a desktop.

#include "ScratchDir.h"
#include <zv/testing/TestEngine.h>

class ZorvanEngine : public zv::TestEngine {
public:
  struct Options {
    int desktopWidth = 960;
    int desktopHeight = 600;
    bool copyGameData = true; // sprites/, sounds/ and the font from the run directory
    bool startUp = true;      // start the GameManager now
  };

  ZorvanEngine();
  explicit ZorvanEngine(const Options &options);
};

// Path of a file of the source tree, and of the staged run directory.
std::string sourcePath(const std::string &relative);
std::string runPath(const std::string &relative);

// Window pixel of the middle of a whole cell, by the display's cell size as the testing
// kit's cell input takes it (15 x 25 pixels on a 960 x 600 desktop).
int pixelX(float cellX);
int pixelY(float cellY);

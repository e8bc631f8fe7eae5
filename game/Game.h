#pragma once
// The game's own steps of the program: its resources, its playing field, and the whole
// run from start-up to shut-down.

#include <zv/Settings.h>

// Loads every sprite and sound of the game; -1 (with the engine shut down) when an
// essential sprite is missing.
int loadResources();
// Lays the path and makes health, money, the reticle and the wave views.
void populateWorld();
// The program: start-up with these settings (the desktop's window by default), title
// screen, play, the last frame held for three seconds, the final state's digest on
// standard output when asked for (the program's own games and replays), shut-down.
// Always 0.
int zorvanMain(zv::Settings settings = {}, bool printDigest = false);

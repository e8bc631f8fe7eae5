#pragma once
// The player of the long game and the game benchmark: leaves the title screen, scrolls
// the start of the road into view, builds gun towers beside the road while money allows
// and fewer than twelve stand, then buys the lowest tower's next level; after the last
// wave it ends the game. It acts only through its hands.

#include "Field.h"

#include <zv/ValueTypes.h>

#include <cstddef>

class Health;

class SteadyPlayer {
public:
  SteadyPlayer(zv::ScriptedInput &input, int waveCount) : hands(input), waves(waveCount) {}

  // The input for the coming pass; the script calls it at the start of every pass.
  void pass(int passNumber);
  // Whether play has begun: the title screen is left and wave 1 has come.
  static bool isPlaying();
  // The passes played, from wave 1 on.
  int getPasses() const { return passes; }

private:
  void act();
  // A place beside a road node the view shows well inside its edges.
  static bool isWellInView(zv::Vector where);

  Hands hands;
  int waves;
  int passes = 0;
  size_t nextSpot = 0;
};

// Not a player's move but the harness's: sets the health back up when it runs low, so
// that the waves grow as far as they will.
class HealthKeeper {
public:
  // Once a pass, in play.
  void pass();

private:
  Health *health = nullptr;
};

/*
 * Hands out by reference the one WaveState that perGame keeps, so callers change it in place.
 */
#include "WaveState.h"

#include "PerGame.h"

WaveState &getWaveState() {
  return perGame<WaveState>();
}

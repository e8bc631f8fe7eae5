#include "WaveState.h"

WaveState &getWaveState() {
  static WaveState state;
  return state;
}

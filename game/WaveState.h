#pragma once
// The current wave's number and the enemies alive, shared by the enemies and the waves
// and begun afresh at every start-up of the engine.

namespace zv {
class ViewObject;
}

struct WaveState {
  int wave = 0;                            // the current wave; enemies' health grows with it
  int remaining = 0;                       // enemies made and not yet destroyed
  zv::ViewObject *remainingView = nullptr; // shows remaining; none once it is gone
};

WaveState &getWaveState();

/*
 * Sets up a labelled counter that reacts to no event itself.
 */
#include "RemEnemiesView.h"

#include "WaveState.h"

RemEnemiesView::RemEnemiesView() {
  setLocation(zv::TOP_RIGHT);
  setLabel("Enemies Remaining");
  setColor(zv::CYAN);
}

RemEnemiesView::~RemEnemiesView() {
  WaveState &state = getWaveState();
  // Another view registered there since stays registered.
  if (state.remainingView == this)
    state.remainingView = nullptr;
}

int RemEnemiesView::eventHandler(const zv::Event &) {
  return 0;
}

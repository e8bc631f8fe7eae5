#include "WaveView.h"

#include "Path.h"
#include "PathState.h"
#include "RemEnemiesView.h"
#include "WaveState.h"
#include "Waves.h"
#include <zv/Event.h>

WaveView::WaveView() : waveCount(getWaveState().wave) {
  setLocation(zv::TOP_CENTER);
  setLabel("Wave");
  setColor(zv::CYAN);
}

int WaveView::eventHandler(const zv::Event &event) {
  if (ViewObject::eventHandler(event) == 1)
    return 1;
  if (!event.isType(zv::STEP_EVENT))
    return 0;
  --countdown;
  WaveState &state = getWaveState();
  if (countdown > 0 && state.remaining != 0)
    return 0;
  ++waveCount;
  setValue(waveCount);
  state.wave = waveCount;
  extendPath(getPathState());
  spawnWave();
  countdown = waveTimeLimit(waveCount);
  return 0;
}

void createWaveViews() {
  new WaveView();
  RemEnemiesView *remaining = new RemEnemiesView();
  WaveState &state = getWaveState();
  state.remainingView = remaining;
  state.wave = 1;
  state.remaining = 0;
  remaining->setValue(0);
}

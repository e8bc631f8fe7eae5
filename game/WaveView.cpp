/*
 * Counts down to the next wave and starts it, and draws the wave's box with the forecast rows
 * under it. Each step event lowers the countdown; once it runs out, or no enemy remains, the new
 * number goes into the box and the shared WaveState, then the path is extended and the enemies are
 * made.
 */
#include "WaveView.h"

#include "NextWave.h"
#include "Path.h"
#include "PathState.h"
#include "RemEnemiesView.h"
#include "WaveState.h"
#include "Waves.h"
#include <zv/DisplayManager.h>
#include <zv/Event.h>
#include <zv/GameManager.h>
#include <zv/WorldManager.h>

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
  // Stored before spawnWave, which reads from the state which wave to make.
  state.wave = waveCount;
  extendPath(getPathState());
  spawnWave();
  // Wave 1 gets 1 * 70 + 300 = 370 steps, wave 2 gets 440.
  countdown = waveTimeLimit(waveCount);
  return 0;
}

void WaveView::draw() {
  ViewObject::draw();
  const zv::Box view = zv::WorldManager::getInstance().getView();
  // Kept a column short of the view's width, so that the rows centred under the box stay
  // whole on the screen.
  const int columns = static_cast<int>(view.getWidth()) - 1;
  const std::vector<std::string> lines =
      nextWaveLines(waveCount, countdown, getWaveState().remaining == 0,
                    zv::GameManager::getInstance().getPassMilliseconds(), columns);
  // The first row under the box's lower edge.
  zv::Vector at = getPosition() + view.corner + zv::Vector(0, getBorder() ? 2.0f : 1.0f);
  const zv::DisplayManager &display = zv::DisplayManager::getInstance();
  for (const std::string &line : lines) {
    display.drawString(at, line, zv::CENTER_JUSTIFIED, getColor(), false);
    at.y += 1;
  }
}

void createWaveViews() {
  // Made while a fresh state's wave is still 0, so that the first step raises the count to 1; with
  // the wave set earlier, play would begin at wave 2.
  new WaveView();
  RemEnemiesView *remaining = new RemEnemiesView();
  WaveState &state = getWaveState();
  state.remainingView = remaining;
  state.wave = 1;
  state.remaining = 0;
  remaining->setValue(0);
}

#pragma once
// Shows the wave number at the top centre, and under it when the next wave comes and what
// it brings; starts each wave: when the current one's time is up or no enemy is left.

#include <zv/ViewObject.h>

class WaveView : public zv::ViewObject {
public:
  WaveView();

  int eventHandler(const zv::Event &event) override;
  // The wave's box, then the next wave's rows under it.
  void draw() override;

  int getWaveCount() const { return waveCount; }
  int getCountdown() const { return countdown; }

private:
  int waveCount;
  int countdown = 1;
};

// Makes the wave view and the view of the enemies remaining, and starts the wave state;
// once, when play begins.
void createWaveViews();

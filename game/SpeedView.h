#pragma once
// Double speed: two steps of the world each pass, drawn once, shown by ">>" at the
// bottom of the screen.

#include <zv/ViewObject.h>

// The first engine whose games know the key: a recording made before replays it as the
// key that did nothing.
const char DOUBLE_SPEED_SINCE[] = "0.2.0";

// ">>" while the world plays at double speed; nothing, and no room taken, at normal speed.
class SpeedView : public zv::ViewObject {
public:
  SpeedView();

  // Shows the speed the game manager plays at.
  void showSpeed();
};

// Double speed on or off; the speed's view is made the first time.
void toggleDoubleSpeed();

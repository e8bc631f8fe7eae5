#pragma once
// The player's health, shown at the top left; when it is gone the game is over. Each
// enemy that gets through makes the box flash and a warning sound play, and at little
// health left the box stays in a warning colour.

#include <zv/ViewObject.h>

const int START_HEALTH = 10;
const int GAME_OVER_LIFETIME = 9999;
// At this much health or less the box stands in LOW_HEALTH_COLOR.
const int LOW_HEALTH = 3;
const zv::Color LOW_HEALTH_COLOR = zv::MAGENTA;
// A loss of health flashes the box in FLASH_COLOR for so many frames, FLASH_PERIOD on and
// as many off in turn, beginning with the frame that shows the loss.
const zv::Color FLASH_COLOR = zv::WHITE;
const int FLASH_FRAMES = 24;
const int FLASH_PERIOD = 4;
// The sound of an enemy getting through.
const char BREACH_SOUND[] = "breach";

class Health : public zv::ViewObject {
public:
  Health() = default;

  int eventHandler(const zv::Event &event) override;
  // The box in the colour of the moment: flashing, warning or its own.
  void draw() override;

  // The colour the next frame shows the box in.
  zv::Color shownColor() const;

private:
  int flashLeft = 0; // frames of the flash still to show
};

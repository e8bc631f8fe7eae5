#pragma once
// The player's health, shown at the top left; when it is gone the game is over.

#include <zv/ViewObject.h>

const int START_HEALTH = 10;
const int GAME_OVER_LIFETIME = 9999;

class Health : public zv::ViewObject {
public:
  Health() = default;

  int eventHandler(const zv::Event &event) override;
};

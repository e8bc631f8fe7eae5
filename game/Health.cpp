/*
 * Lets the view object apply each event to the value first, then reacts to the difference: a drop
 * starts the flash and the sound, and a value of zero or less ends the game. flashLeft carries the
 * flash from the event to the draws that count it down.
 */
#include "Health.h"

#include "ScreenText.h"
#include "Tally.h"
#include <zv/GameManager.h>
#include <zv/ResourceManager.h>
#include <zv/Sound.h>
#include <zv/WorldManager.h>

int Health::eventHandler(const zv::Event &event) {
  const int before = getValue();
  if (ViewObject::eventHandler(event) == 0)
    return 0;
  if (getValue() < before) {
    flashLeft = FLASH_FRAMES;
    if (zv::Sound *sound = zv::ResourceManager::getInstance().getSound(BREACH_SOUND))
      sound->play();
  }
  if (getValue() > 0)
    return 0;
  const zv::Vector centre = zv::WorldManager::getInstance().getView().getCentre();
  new ScreenText("Game Over", GAME_OVER_LIFETIME, centre, zv::YELLOW);
  new ScreenText(summaryLine(), GAME_OVER_LIFETIME, centre + zv::Vector(0, 2), zv::YELLOW);
  zv::GameManager::getInstance().setGameOver(true);
  return 0;
}

zv::Color Health::shownColor() const {
  const int shown = FLASH_FRAMES - flashLeft; // frames of the flash shown already
  // Of the 24 frames, 0 to 3, 8 to 11 and 16 to 19 flash.
  if (flashLeft > 0 && shown / FLASH_PERIOD % 2 == 0)
    return FLASH_COLOR;
  return getValue() <= LOW_HEALTH ? LOW_HEALTH_COLOR : getColor();
}

void Health::draw() {
  const zv::Color own = getColor();
  setColor(shownColor());
  ViewObject::draw();
  // Put back because shownColor() falls back on getColor(); otherwise a flash colour would stick.
  setColor(own);
  if (flashLeft > 0)
    --flashLeft;
}

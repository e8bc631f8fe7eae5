#include "Health.h"

#include "Scores.h"
#include "ScreenText.h"
#include "Tally.h"
#include <zv/GameManager.h>
#include <zv/WorldManager.h>

int Health::eventHandler(const zv::Event &event) {
  if (ViewObject::eventHandler(event) == 0)
    return 0;
  if (getValue() > 0)
    return 0;
  const zv::Vector centre = zv::WorldManager::getInstance().getView().getCentre();
  new ScreenText("Game Over", GAME_OVER_LIFETIME, centre, zv::YELLOW);
  new ScreenText(summaryLine(), GAME_OVER_LIFETIME, centre + zv::Vector(0, 2), zv::YELLOW);
  const std::string best = newBestLine();
  if (!best.empty())
    new ScreenText(best, GAME_OVER_LIFETIME, centre + zv::Vector(0, 4), zv::YELLOW);
  zv::GameManager::getInstance().setGameOver(true);
  return 0;
}

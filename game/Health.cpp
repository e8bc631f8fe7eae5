#include "Health.h"

#include "ScreenText.h"
#include "Tally.h"
#include <zv/GameManager.h>
#include <zv/WorldManager.h>

int Health::eventHandler(const zv::Event &event) {
  if (ViewObject::eventHandler(event) == 0)
    return 0;
  if (getValue() > 0)
    return 0;
  const zv::Box view = zv::WorldManager::getInstance().getView();
  const zv::Vector centre(view.corner.x + (view.farCorner.x - view.corner.x) / 2,
                          view.corner.y + (view.farCorner.y - view.corner.y) / 2);
  new ScreenText("Game Over", GAME_OVER_LIFETIME, centre, zv::YELLOW);
  new ScreenText(summaryLine(), GAME_OVER_LIFETIME, centre + zv::Vector(0, 2), zv::YELLOW);
  zv::GameManager::getInstance().setGameOver(true);
  return 0;
}

/*
 * Switches the game between one and two steps per pass and keeps a view showing which is on. The
 * game manager holds the speed; the toggle changes it there first, then has the view read it back.
 */
#include "SpeedView.h"

#include "ScreenRules.h"

#include <zv/GameManager.h>
#include <zv/InputManager.h>
#include <zv/Version.h>
#include <zv/WorldManager.h>

#include <vector>

namespace {

const int DOUBLE_SPEED = 2;

} // namespace

SpeedView::SpeedView() {
  setType("SpeedView");
  setDrawValue(false);
  setColor(zv::YELLOW);
  showSpeed();
}

void SpeedView::showSpeed() {
  const bool fast = zv::GameManager::getInstance().getStepsPerPass() > 1;
  setLabel(fast ? ">>" : "");
  setBorder(fast);
  // Set again at each call, so the one-row shift below starts from the location's own place
  // instead of adding up over toggles.
  setLocation(zv::BOTTOM_CENTER);
  // As the money's box: clear of the window's last row, which shows only the top of its
  // characters.
  if (screenRules().roadInSight)
    setPosition(getPosition() - zv::Vector(0, 1));
}

void toggleDoubleSpeed() {
  if (zv::isVersionBefore(zv::InputManager::getInstance().getInputVersion(), DOUBLE_SPEED_SINCE))
    return;
  zv::GameManager &game = zv::GameManager::getInstance();
  game.setStepsPerPass(game.getStepsPerPass() > 1 ? 1 : DOUBLE_SPEED);
  std::vector<zv::Object *> views;
  zv::WorldManager::getInstance().findTagged(zv::VIEW_OBJECT_TAG, views);
  for (zv::Object *view : views)
    if (view->getType() == "SpeedView") {
      static_cast<SpeedView *>(view)->showSpeed();
      return;
    }
  new SpeedView();
}

/*
 * Decides one step per pass: it starts the game, ends it, scrolls or, when the pass number is a
 * multiple of five, lets act build or upgrade. The early returns keep these steps from mixing in
 * one pass, after beginPass has let go of the last input. HealthKeeper works apart from this and
 * writes the health value directly.
 */
#include "SteadyPlayer.h"

#include "GunTower.h"
#include "Health.h"
#include "Tower.h"
#include "TowerKind.h"
#include "WaveState.h"
#include <zv/WorldManager.h>

#include <vector>

namespace {

// The view's top row once the start of the road shows.
const float ROAD_START_IN_VIEW = 28;
const int PASSES_BETWEEN_LOOKS = 5;
const size_t MOST_TOWERS = 12;
// The health below which the keeper sets it back up.
const int TOP_UP_BELOW = 5;

} // namespace

bool SteadyPlayer::isPlaying() {
  return getWaveState().wave >= 1;
}

void SteadyPlayer::pass(int passNumber) {
  hands.beginPass();
  if (!isPlaying()) {
    hands.press(zv::P);
    return;
  }
  ++passes;
  // With a wave count of 10, this quits once wave 11 comes.
  if (getWaveState().wave > waves) {
    hands.press(zv::Q);
    return;
  }
  if (zv::WorldManager::getInstance().getView().corner.y < ROAD_START_IN_VIEW) {
    hands.hold(zv::S);
    return;
  }
  if (passNumber % PASSES_BETWEEN_LOOKS == 0)
    act();
}

bool SteadyPlayer::isWellInView(zv::Vector where) {
  const zv::Box view = zv::WorldManager::getInstance().getView();
  const zv::Vector cell = where - view.corner;
  // In a view of 80 by 24 cells, x must lie in 2 to 78 and y in 4 to 20.
  return cell.x >= 2 && cell.y >= 4 && cell.x <= view.getWidth() - 2 &&
         cell.y <= view.getHeight() - 4;
}

void SteadyPlayer::act() {
  const std::vector<const Tower *> towers = field::towers();
  std::vector<zv::Vector> spots;
  const zv::ObjectList &objects = zv::WorldManager::getInstance().getObjects();
  for (int i = 0; i < objects.getCount(); ++i)
    if (objects.get(i)->getType() == "Path")
      for (zv::Vector side : {zv::Vector(0, 4), zv::Vector(0, -4), zv::Vector(5, 4)})
        spots.push_back(objects.get(i)->getPosition() + side);
  // Build while a gun tower is cheap next to the levels, then level up the lowest.
  if (field::money() >= GUN_TOWER.price && towers.size() < MOST_TOWERS) {
    for (size_t k = 0; k < spots.size(); ++k) {
      // Starts after the last spot built on and wraps round: with 6 spots and nextSpot 4 the order
      // is 4, 5, 0, 1, 2, 3. With no spots the body, and so the modulo by zero, is not reached.
      const zv::Vector spot = spots[(nextSpot + k) % spots.size()];
      if (isWellInView(spot) && field::isFree(spot) && hands.build(GUN_TOWER, spot)) {
        nextSpot = (nextSpot + k + 1) % spots.size();
        return;
      }
    }
  }
  // Also reached when money allowed a tower but no spot took one. On equal levels the first tower
  // in the list wins.
  const Tower *lowest = nullptr;
  for (const Tower *tower : towers)
    if (!lowest || tower->getLevel() < lowest->getLevel())
      lowest = tower;
  if (lowest && field::money() >= field::nextLevelPrice(*lowest) &&
      isWellInView(lowest->getPosition()))
    hands.upgrade(*lowest);
}

void HealthKeeper::pass() {
  if (!health) {
    const zv::ObjectList &objects = zv::WorldManager::getInstance().getObjects();
    for (int i = 0; i < objects.getCount() && !health; ++i)
      health = dynamic_cast<Health *>(objects.get(i));
  }
  // A value of 4 is reset, while 5 is left alone.
  if (health && health->getValue() < TOP_UP_BELOW)
    health->setValue(START_HEALTH);
}

// A long game through the real program entry and game loop, played by a scripted player
// who builds and upgrades towers as money allows. The player's health is kept topped up
// so that the waves can grow as far as they will. The build chooses how many waves
// (ZV_LONG_GAME_WAVES: all 200 normally, fewer under the sanitizers, whose game is some
// five times slower); the count is in the test's name.

#include "Bank.h"
#include "Enemy.h"
#include "Game.h"
#include "GameTags.h"
#include "GunTower.h"
#include "Health.h"
#include "Path.h"
#include "Tower.h"
#include "WaveState.h"
#include "ZorvanEngine.h"
#include <zv/GameManager.h>
#include <zv/WorldManager.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct Figures {
  int passes = 0;
  int maxObjects = 0;
  int maxEnemies = 0;
  int firstFullPass = 0;
  int firstFullWave = 0;
  int fullPasses = 0;
  int towersBuilt = 0;
  int upgradesBought = 0;
  int lowestMoney = START_MONEY;
};

class ScriptedPlayer {
public:
  ScriptedPlayer(ZorvanEngine &testEngine, Figures &noted, int waveCount)
      : engine(testEngine), figures(noted), waves(waveCount) {}

  void pass(int passNumber) {
    zv::ScriptedInput &input = engine.input();
    input.releaseButton(zv::LEFT);
    input.releaseKey(zv::S);
    if (!playing()) {
      input.queueKeyPress(zv::P);
      return;
    }
    ++figures.passes;
    check();
    if (figures.passes % 100000 == 0)
      std::cerr << "pass " << figures.passes << " wave " << getWaveState().wave << " objects "
                << zv::WorldManager::getInstance().getObjects().getCount() << std::endl;
    if (getWaveState().wave > waves) {
      input.queueKeyPress(zv::Q);
      return;
    }
    topUpHealth();
    zv::WorldManager &world = zv::WorldManager::getInstance();
    // Bring the start of the road into the view first.
    if (world.getView().corner.y < 28) {
      input.holdKey(zv::S);
      return;
    }
    if (passNumber % 5 == 0)
      act();
  }

private:
  bool playing() const { return getWaveState().wave >= 1; }

  void check() {
    const zv::ObjectList &objects = zv::WorldManager::getInstance().getObjects();
    const int money = Bank::getInstance().getValue();
    ASSERT_GE(money, 0);
    ASSERT_LE(objects.getCount(), zv::MAX_OBJECTS);
    figures.lowestMoney = std::min(figures.lowestMoney, money);
    figures.maxObjects = std::max(figures.maxObjects, objects.getCount());
    // Every enemy made is either destroyed or still counted; counted every tenth pass,
    // which keeps the long game quick enough for the sanitizers.
    if (figures.passes % 10 == 0) {
      int enemies = 0;
      for (int i = 0; i < objects.getCount(); ++i)
        if (objects.get(i)->getTags() & ENEMY_TAG)
          ++enemies;
      ASSERT_EQ(enemies, getWaveState().remaining);
      figures.maxEnemies = std::max(figures.maxEnemies, enemies);
    }
    if (objects.isFull()) {
      ++figures.fullPasses;
      if (!figures.firstFullPass) {
        figures.firstFullPass = figures.passes;
        figures.firstFullWave = getWaveState().wave;
      }
    }
  }

  void topUpHealth() {
    if (!health) {
      const zv::ObjectList &objects = zv::WorldManager::getInstance().getObjects();
      for (int i = 0; i < objects.getCount() && !health; ++i)
        health = dynamic_cast<Health *>(objects.get(i));
    }
    if (health && health->getValue() < 5)
      health->setValue(START_HEALTH);
  }

  // Window pixel of a world position, when the view shows it.
  bool toPixels(zv::Vector where, int &x, int &y) const {
    const zv::Box view = zv::WorldManager::getInstance().getView();
    const zv::Vector cell = where - view.corner;
    if (cell.x < 2 || cell.y < 4 || cell.x > view.getWidth() - 2 || cell.y > view.getHeight() - 4)
      return false;
    x = static_cast<int>(cell.x * 15);
    y = static_cast<int>(cell.y * 25);
    return true;
  }

  // Whether a tower would find room here, as the reticle judges it.
  static bool isFree(zv::Vector spot) {
    const zv::Box box(spot - zv::Vector(1.5f, 1.5f), spot + zv::Vector(1.5f, 1.5f));
    const zv::ObjectList &objects = zv::WorldManager::getInstance().getObjects();
    for (int i = 0; i < objects.getCount(); ++i)
      if (objects.get(i)->getType() != "Reticle" &&
          zv::boxIntersectsBox(zv::getWorldBox(objects.get(i)), box))
        return false;
    return true;
  }

  void act() {
    zv::ScriptedInput &input = engine.input();
    const int money = Bank::getInstance().getValue();
    std::vector<Tower *> towers;
    std::vector<zv::Vector> spots;
    const zv::ObjectList &objects = zv::WorldManager::getInstance().getObjects();
    for (int i = 0; i < objects.getCount(); ++i) {
      zv::Object *object = objects.get(i);
      if (object->getTags() & TOWER_TAG)
        towers.push_back(static_cast<Tower *>(object));
      else if (object->getType() == "Path")
        for (zv::Vector side : {zv::Vector(0, 4), zv::Vector(0, -4), zv::Vector(5, 4)})
          spots.push_back(object->getPosition() + side);
    }
    figures.towersBuilt = static_cast<int>(towers.size());
    figures.upgradesBought = 0;
    for (const Tower *tower : towers)
      figures.upgradesBought += tower->getLevel();
    int x = 0, y = 0;
    // Build while a gun tower is cheap next to the upgrades, then upgrade the cheapest.
    if (money >= GUN_TOWER.price && towers.size() < 12) {
      for (size_t k = 0; k < spots.size(); ++k) {
        const zv::Vector spot = spots[(nextSpot + k) % spots.size()];
        if (toPixels(spot, x, y) && isFree(spot)) {
          nextSpot = (nextSpot + k + 1) % spots.size();
          input.queuePointerMove(x, y);
          input.queueKeyPress(zv::NUM1);
          input.setPointer(x, y);
          input.holdButton(zv::LEFT);
          return;
        }
      }
    }
    Tower *cheapest = nullptr;
    for (Tower *tower : towers)
      if (!cheapest || tower->getLevel() < cheapest->getLevel())
        cheapest = tower;
    if (cheapest && money >= upgradePrice(GUN_TOWER, cheapest->getLevel()) &&
        toPixels(cheapest->getPosition(), x, y)) {
      input.queueKeyPress(zv::ESCAPE);
      input.queuePointerMove(x, y);
      input.queueButtonPress(zv::LEFT, x, y);
    }
  }

  ZorvanEngine &engine;
  Figures &figures;
  int waves;
  size_t nextSpot = 0;
  Health *health = nullptr;
};

} // namespace

class LongGame : public ::testing::TestWithParam<int> {};

TEST_P(LongGame, WavesHoldTogether) {
  const int waves = GetParam();
  ZorvanEngine::Options options;
  options.startUp = false;
  ZorvanEngine engine(options);
  engine.platform().setCalendarSeconds(3);
  Figures figures;
  ScriptedPlayer player(engine, figures, waves);
  engine.input().setScript([&](int pass) { player.pass(pass); });

  EXPECT_EQ(zorvanMain(engine.takeSettings()), 0);

  EXPECT_GT(figures.passes, 0);
  EXPECT_LE(figures.maxObjects, zv::MAX_OBJECTS);
  EXPECT_GE(figures.lowestMoney, 0);
  EXPECT_GT(figures.towersBuilt, 0);
  EXPECT_GT(figures.upgradesBought, 0);
  EXPECT_GT(getWaveState().wave, waves);
  std::cout << "passes " << figures.passes << ", highest object count " << figures.maxObjects
            << ", most enemies alive " << figures.maxEnemies << ", world first full at pass "
            << figures.firstFullPass << " (wave " << figures.firstFullWave << "), passes full "
            << figures.fullPasses << ", towers " << figures.towersBuilt << ", levels bought "
            << figures.upgradesBought << ", lowest money " << figures.lowestMoney << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Played, LongGame, ::testing::Values(ZV_LONG_GAME_WAVES),
                         [](const ::testing::TestParamInfo<int> &played) {
                           return std::to_string(played.param) + "Waves";
                         });

// A long game through the real program entry and game loop, played by the automated
// player, who builds and upgrades towers as money allows. The player's health is kept
// topped up so that the waves can grow as far as they will. The build chooses how many waves
// (ZV_LONG_GAME_WAVES: all 200 normally, fewer under the sanitizers, whose game is some
// five times slower); the count is in the test's name.

#include "Bank.h"
#include "Enemy.h"
#include "Game.h"
#include "GameTags.h"
#include "SteadyPlayer.h"
#include "Tower.h"
#include "WaveState.h"
#include "ZorvanEngine.h"
#include <zv/GameManager.h>
#include <zv/WorldManager.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>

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

// What the long game checks on every pass of play, and the figures it reports.
class PlayChecks {
public:
  explicit PlayChecks(Figures &noted) : figures(noted) {}

  void pass() {
    ++figures.passes;
    check();
    if (figures.passes % 100000 == 0)
      std::cerr << "pass " << figures.passes << " wave " << getWaveState().wave << " objects "
                << zv::WorldManager::getInstance().getObjects().getCount() << std::endl;
  }

private:
  void check() {
    const zv::ObjectList &objects = zv::WorldManager::getInstance().getObjects();
    const int money = Bank::getInstance().getValue();
    ASSERT_GE(money, 0);
    ASSERT_LE(objects.getCount(), zv::MAX_OBJECTS);
    figures.lowestMoney = std::min(figures.lowestMoney, money);
    figures.maxObjects = std::max(figures.maxObjects, objects.getCount());
    // Every enemy made is either destroyed or still counted; counted every tenth pass,
    // which keeps the long game quick enough for the sanitizers. The towers and their
    // levels are counted with them.
    if (figures.passes % 10 == 0) {
      int enemies = 0;
      int towers = 0;
      int levels = 0;
      for (int i = 0; i < objects.getCount(); ++i) {
        const zv::Object *object = objects.get(i);
        if (object->getTags() & ENEMY_TAG)
          ++enemies;
        if (object->getTags() & TOWER_TAG) {
          ++towers;
          levels += static_cast<const Tower *>(object)->getLevel();
        }
      }
      ASSERT_EQ(enemies, getWaveState().remaining);
      figures.maxEnemies = std::max(figures.maxEnemies, enemies);
      figures.towersBuilt = towers;
      figures.upgradesBought = levels;
    }
    if (objects.isFull()) {
      ++figures.fullPasses;
      if (!figures.firstFullPass) {
        figures.firstFullPass = figures.passes;
        figures.firstFullWave = getWaveState().wave;
      }
    }
  }

  Figures &figures;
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
  PlayChecks checks(figures);
  SteadyPlayer player(engine.input(), waves);
  HealthKeeper health;
  engine.input().setScript([&](int pass) {
    player.pass(pass);
    if (SteadyPlayer::isPlaying()) {
      checks.pass();
      health.pass();
    }
  });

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

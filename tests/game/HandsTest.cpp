// The automated player's hands aim at a place with the pointer at the pixels the window's
// own cell size gives, so that on any desktop a build stands on the place chosen and a
// click on a tower buys its level.

#include "Field.h"
#include "ZorvanEngine.h"

#include "Game.h"
#include "GunTower.h"
#include "Tower.h"
#include "WaveState.h"
#include <zv/GameManager.h>
#include <zv/WorldManager.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Desktop {
  int width;
  int height;
};

class PlayerHands : public ::testing::TestWithParam<Desktop> {};

TEST_P(PlayerHands, BuildOnThePlaceChosenAndBuyTheTowersLevel) {
  ZorvanEngine::Options options;
  options.desktopWidth = GetParam().width;
  options.desktopHeight = GetParam().height;
  options.startUp = false;
  ZorvanEngine engine(options);
  engine.platform().setCalendarSeconds(3);
  Hands hands(engine.input());
  bool aimed = false;
  bool levelAsked = false;
  zv::Vector place;
  zv::Vector builtAt;
  int level = -1;
  engine.input().setScript([&](int pass) {
    hands.beginPass();
    if (pass > 2000) {
      engine.input().queueClose();
      return;
    }
    if (getWaveState().wave < 1) {
      hands.press(zv::P);
      return;
    }
    const std::vector<const Tower *> towers = field::towers();
    if (!aimed) {
      // The free place farthest from the view's corner, where a pixel off per cell adds
      // up most.
      const zv::Vector corner = zv::WorldManager::getInstance().getView().corner;
      float farthest = -1;
      for (zv::Vector free : field::placesAlongRoad())
        if (free.x - corner.x + free.y - corner.y > farthest && field::isFree(free)) {
          farthest = free.x - corner.x + free.y - corner.y;
          place = free;
        }
      aimed = farthest >= 0 && hands.build(GUN_TOWER, place);
      if (!aimed)
        hands.hold(zv::S); // the road is below the view
    } else if (!levelAsked && !towers.empty()) {
      builtAt = towers.front()->getPosition();
      levelAsked = hands.upgrade(*towers.front());
    } else if (levelAsked) {
      level = towers.empty() ? -1 : towers.front()->getLevel();
      if (level > 0)
        engine.input().queueClose();
    }
  });

  EXPECT_EQ(zorvanMain(engine.takeSettings()), 0);

  ASSERT_TRUE(levelAsked);
  // The reticle stands where the pointer is, to a pixel.
  EXPECT_NEAR(builtAt.x, place.x, 0.1);
  EXPECT_NEAR(builtAt.y, place.y, 0.1);
  EXPECT_EQ(level, 1);
}

// The testing kit's usual desktop (15 x 25 pixel cells), the balance report's (15 x 25.1),
// and one whose cells are wider and taller (15.2 x 25.8).
INSTANTIATE_TEST_SUITE_P(Desktops, PlayerHands,
                         ::testing::Values(Desktop{960, 600}, Desktop{1920, 1080},
                                           Desktop{1199, 749}),
                         [](const ::testing::TestParamInfo<Desktop> &desktop) {
                           return std::to_string(desktop.param.width) + "x" +
                                  std::to_string(desktop.param.height);
                         });

} // namespace

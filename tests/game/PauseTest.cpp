// Space pauses play and resumes it: while paused nothing moves and no count kept on steps
// goes on, but the player still scrolls, builds and quits, and "Paused" shows.

#include "GameTestKit.h"

#include "Bank.h"
#include "Enemy.h"
#include "GunTower.h"
#include "Reticle.h"
#include "WaveView.h"

#include <map>

namespace {

using zv::Vector;

// What stands still while the game is paused.
struct Standing {
  std::map<int, Vector> enemies; // by id
  int countdown = 0;
  int money = 0;
  int cooldown = 0;
  bool operator==(const Standing &o) const {
    return enemies == o.enemies && countdown == o.countdown && money == o.money &&
           cooldown == o.cooldown;
  }
};

class Pause : public ::testing::Test {
protected:
  Pause() {
    populateWorld();
    Bank::getInstance().setValue(1000);
    tower = new GunTower(getPathState().head->getPosition() + Vector(5, 4));
  }
  Standing now() {
    Standing s;
    for (Enemy *enemy : kit::all<Enemy>())
      s.enemies[enemy->getId()] = enemy->getPosition();
    s.countdown = kit::all<WaveView>().at(0)->getCountdown();
    s.money = Bank::getInstance().getValue();
    s.cooldown = tower->getCooldownCount();
    return s;
  }
  void press(zv::Key key) {
    field.input().queueKeyPress(key);
    field.pass();
    field.input().queueKeyRelease(key);
  }
  kit::Field field;
  Tower *tower = nullptr;
};

TEST_F(Pause, SpaceStopsTheWorldAndResumesItWhereItStood) {
  field.passes(40); // the first wave is on the road and the tower fires
  ASSERT_FALSE(kit::all<Enemy>().empty());
  const int stepBefore = field.step;

  press(zv::SPACE);
  ASSERT_TRUE(zv::GameManager::getInstance().isPaused());
  const Standing paused = now();
  field.passes(100); // longer than an income period and a cooldown
  EXPECT_EQ(now(), paused);
  EXPECT_EQ(field.step, stepBefore);

  // "Paused" in the middle of the view, over the frames that go on being drawn.
  const zv::MemorySurface &screen = field.screen();
  EXPECT_EQ(kit::shownAt(field.screen(), 29, 12, 6), "Paused");
  EXPECT_EQ(screen.cell(29, 12).color, zv::WHITE);

  press(zv::SPACE);
  EXPECT_FALSE(zv::GameManager::getInstance().isPaused());
  EXPECT_EQ(field.step, stepBefore + 1);
  EXPECT_FALSE(now() == paused);
  EXPECT_FALSE(field.screen().shows("Paused"));
}

// Input goes on while paused: the view scrolls, a tower is bought, C finds the road and
// Q ends the game.
TEST_F(Pause, ThePlayerStillScrollsBuildsAndQuits) {
  press(zv::SPACE);
  const zv::Box before = kit::world().getView();
  field.input().holdKey(zv::D);
  field.passes(3);
  field.input().releaseKey(zv::D);
  EXPECT_EQ(kit::world().getView().corner.x, before.corner.x + 3);
  press(zv::C);
  EXPECT_EQ(kit::world().getView().corner, before.corner);

  field.input().queuePointerMove(pixelX(30), pixelY(8));
  field.input().holdKey(zv::NUM1);
  field.input().holdButton(zv::LEFT);
  field.pass();
  field.input().releaseKey(zv::NUM1);
  field.input().releaseButton(zv::LEFT);
  EXPECT_EQ(kit::all<GunTower>().size(), 2u);
  EXPECT_EQ(Bank::getInstance().getValue(), 1000 - 80);

  press(zv::Q);
  EXPECT_TRUE(zv::GameManager::getInstance().getGameOver());
  EXPECT_TRUE(zv::GameManager::getInstance().isPaused());
}

} // namespace

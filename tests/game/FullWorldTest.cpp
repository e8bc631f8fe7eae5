// When the world holds its 5000 objects: a wave makes only the enemies that fit, and
// whatever is made beyond the limit (a shot's word, a reward) stays outside the world
// and is freed at shut-down, so nothing leaks and nothing points at freed memory.

#include "GameTestKit.h"

#include "Bank.h"
#include "Enemy.h"
#include "GunTower.h"
#include "RemEnemiesView.h"
#include "Reticle.h"
#include "ScreenText.h"
#include "WaveState.h"
#include "WaveView.h"
#include "Waves.h"
#include <zv/EventKeyboard.h>
#include <zv/EventMouse.h>

namespace {

// Fills the world with still, spectral filler until only room objects are left.
void fillWorldLeaving(int room) {
  while (kit::world().getObjects().getCount() < zv::MAX_OBJECTS - room) {
    zv::Object *filler = new zv::Object;
    filler->setSolidness(zv::SPECTRAL);
    filler->setPosition(zv::Vector(300, 300));
  }
}

} // namespace

TEST(FullWorld, AWaveMakesOnlyTheEnemiesThatFitAndCountsThose) {
  kit::Field field;
  kit::layPath({{zv::Vector(0, 40), RIGHT_TO_RIGHT}, {zv::Vector(5, 40), RIGHT_TO_RIGHT}},
               zv::Vector(10, 40));
  createWaveViews();
  WaveState &state = getWaveState();
  state.wave = 10; // 33 enemies
  fillWorldLeaving(7);

  spawnWave();

  EXPECT_EQ(kit::all<Enemy>().size(), 7u);
  EXPECT_EQ(state.remaining, 7);
  EXPECT_EQ(state.remainingView->getValue(), 7);
  EXPECT_TRUE(kit::world().getObjects().isFull());
}

TEST(FullWorld, ObjectsMadeBeyondTheLimitStayOutsideAndAreFreedAtShutDown) {
  kit::Field field;
  kit::layPath({{zv::Vector(0, 40), RIGHT_TO_RIGHT}, {zv::Vector(5, 40), RIGHT_TO_RIGHT}},
               zv::Vector(10, 40));
  GunTower *tower = new GunTower(zv::Vector(2, 35));
  Enemy *enemy = new Enemy();
  fillWorldLeaving(0);

  // The tower fires: its word and its bullet find no room in the world.
  zv::EventStep step(1);
  tower->eventHandler(step);
  EXPECT_EQ(tower->getTarget(), enemy);
  EXPECT_TRUE(kit::texts("Pow!").empty());
  ScreenText *outside = new ScreenText("+10", 5, zv::Vector(1, 1), zv::YELLOW);
  EXPECT_FALSE(kit::inWorld(outside));
  // The shut-down at the end of the test frees them all; the sanitizers watch.
}

TEST(FullWorld, NoTowerIsBoughtWhenItCouldNotEnterTheWorld) {
  kit::Field field;
  Reticle *reticle = new Reticle();
  reticle->setPosition(zv::Vector(30, 10));
  Bank &bank = Bank::getInstance();
  fillWorldLeaving(0);

  reticle->handleKeyboard(zv::EventKeyboard(zv::NUM1, zv::KEY_PRESSED));
  reticle->handleMouse(zv::EventMouse(zv::PRESSED, zv::LEFT, zv::Vector(30, 10)));

  EXPECT_EQ(bank.getValue(), START_MONEY);
  EXPECT_EQ(reticle->getSelectedKind(), 1);
}

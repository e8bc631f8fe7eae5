// The shots: their flight to the aim point, their arrival, what they hit on the way, and
// what becomes of them when their target is gone.

#include "GameTestKit.h"

#include "BeamProjectile.h"
#include "BulletProjectile.h"
#include "GunTower.h"
#include "LightEnemy.h"
#include "Projectile.h"
#include "RocketProjectile.h"

#include <memory>

namespace {

using zv::Vector;

class Flight : public ::testing::Test {
protected:
  // A light enemy standing still (there is no road) with plenty of health.
  Enemy *enemyAt(Vector where, int health = 1000) {
    Enemy *enemy = new LightEnemy();
    enemy->setHealth(health);
    enemy->setPosition(where);
    return enemy;
  }
  // A projectile flying to a fixed point, with no target.
  Projectile *shotAt(Vector from, Vector aim, int damage = 3) {
    auto *projectile = new Projectile();
    projectile->setPosition(from);
    projectile->setAimPoint(aim);
    projectile->setDamage(damage);
    return projectile;
  }
  void step() {
    ++field.step;
    kit::world().onEvent(zv::EventStep(field.step));
  }
  kit::Field field;
};

// ---- Arrival -------------------------------------------------------------------------

TEST_F(Flight, ExactlyAQuarterCellAwayItHasNotArrived) {
  Projectile *projectile = shotAt(Vector(10, 10), Vector(10.25f, 10));

  field.stepAndUpdate();
  ASSERT_TRUE(kit::inWorld(projectile));
  EXPECT_EQ(projectile->getPosition(), Vector(10.25f, 10));

  field.stepAndUpdate();
  EXPECT_FALSE(kit::inWorld(projectile));
}

TEST_F(Flight, CloserItIsPutOnTheAimPointAndGoes) {
  Projectile *projectile = shotAt(Vector(10, 10), Vector(10.2f, 10));
  step();
  EXPECT_EQ(projectile->getPosition(), Vector(10.2f, 10));
  EXPECT_NEAR(projectile->getSpeed(), 0.05f, 1e-6);
  kit::world().update();
  EXPECT_FALSE(kit::inWorld(projectile));
}

// On arrival the rest of the step carries the projectile on along its heading: an enemy
// just beyond the aim point is hit by a projectile that was on its way, and not by one
// that found itself within reach at its very first step.
TEST_F(Flight, ArrivingItGoesOnAlongItsHeadingOnlyIfItHasOne) {
  for (bool underWay : {false, true}) {
    SCOPED_TRACE(underWay ? "under way" : "at its first step");
    const Vector aim(10.1f, 10);
    Enemy *beyond = enemyAt(Vector(11.2f, 10)); // its box begins at 10.7
    Projectile *projectile = shotAt(Vector(underWay ? 9.75f : 10, 10), aim);
    if (underWay) {
      field.stepAndUpdate();
      ASSERT_EQ(projectile->getPosition(), Vector(10, 10));
    }

    step();
    EXPECT_EQ(projectile->getPosition(), aim);
    kit::world().update();

    EXPECT_FALSE(kit::inWorld(projectile));
    EXPECT_EQ(beyond->getHealth(), underWay ? 997 : 1000);
    delete beyond;
  }
}

// Whatever speed its kind is given, a projectile flies a quarter of a cell per step.
TEST_F(Flight, EveryKindFliesAQuarterCellPerStep) {
  std::unique_ptr<Projectile> kinds[] = {std::make_unique<BulletProjectile>(),
                                         std::make_unique<BeamProjectile>(),
                                         std::make_unique<RocketProjectile>()};
  const float givenSpeeds[] = {0.7f, 0.3f, 0.2f};
  for (int i = 0; i < 3; ++i) {
    kinds[i]->setPosition(Vector(10, 10 + 5.0f * static_cast<float>(i)));
    kinds[i]->setAimPoint(Vector(40, 10 + 5.0f * static_cast<float>(i)));
    kinds[i]->setSpeed(givenSpeeds[i]);
    EXPECT_EQ(kinds[i]->getType(), "Projectile");
    EXPECT_EQ(kinds[i]->getSolidness(), zv::SOFT);
    EXPECT_FALSE(kinds[i]->hasBackground());
  }
  for (int n = 0; n < 8; ++n)
    field.stepAndUpdate();
  for (int i = 0; i < 3; ++i)
    EXPECT_FLOAT_EQ(kinds[i]->getPosition().x, 12) << "kind " << i;
}

// ---- Target and watchers -------------------------------------------------------------

TEST_F(Flight, FollowsItsTargetAndLeavesItsWatchersOnArrival) {
  Enemy *enemy = enemyAt(Vector(20, 10));
  Projectile *projectile = shotAt(Vector(10, 10), Vector(20, 10));
  projectile->setTarget(enemy);
  ASSERT_TRUE(enemy->addWatcher(projectile));

  field.stepAndUpdate();
  enemy->setPosition(Vector(20, 14));
  field.stepAndUpdate();
  EXPECT_EQ(projectile->getAimPoint(), Vector(20, 14));

  const Watcher *gone = projectile;
  delete projectile;
  EXPECT_FALSE(enemy->isWatchedBy(gone));
}

// Its target gone, the projectile flies on to the last aim point, hurting what it meets.
TEST_F(Flight, OrphanedItCompletesItsFlightAndHitsWhatIsInTheWay) {
  Enemy *target = enemyAt(Vector(20, 10));
  Projectile *projectile = shotAt(Vector(10, 10), Vector(0, 0), 7);
  projectile->setTarget(target);
  ASSERT_TRUE(target->addWatcher(projectile));
  field.stepAndUpdate();

  target->setHealth(0);
  kit::world().update();
  ASSERT_EQ(projectile->getTarget(), nullptr);
  Enemy *inTheWay = enemyAt(Vector(15, 10));

  for (int i = 0; i < 40 && kit::inWorld(projectile); ++i) {
    field.stepAndUpdate();
    if (kit::inWorld(projectile)) {
      EXPECT_EQ(projectile->getAimPoint(), Vector(20, 10));
    }
  }
  EXPECT_FALSE(kit::inWorld(projectile));
  EXPECT_EQ(inTheWay->getHealth(), 1000 - 7);
}

TEST_F(Flight, TouchingTwoEnemiesAtOnceHurtsBothAndGoesOnce) {
  Enemy *upper = enemyAt(Vector(12, 10));
  Enemy *lower = enemyAt(Vector(12, 10.5f));
  Projectile *projectile = shotAt(Vector(10.8f, 10), Vector(30, 10), 4);

  field.stepAndUpdate();

  EXPECT_EQ(upper->getHealth(), 996);
  EXPECT_EQ(lower->getHealth(), 996);
  EXPECT_FALSE(kit::inWorld(projectile));
}

// An enemy that cannot list the projectile could never tell it of its end: the projectile
// flies to where the enemy stood when it was fired and never follows it.
TEST_F(Flight, AFullWatcherListSendsTheShotUntargeted) {
  auto *tower = new GunTower(Vector(100, 100));
  Enemy *enemy = enemyAt(Vector(104, 100));
  ASSERT_EQ(tower->findTarget(), 0);
  static kit::Bystander someone;
  while (enemy->addWatcher(&someone)) {
  }
  ASSERT_EQ(enemy->getWatcherCount(), zv::MAX_OBJECTS);

  tower->fire();
  // Let go of the target: the tower cannot be listed either, so it never takes it again.
  tower->setTarget(nullptr);

  const std::vector<Projectile *> shots = kit::all<Projectile>();
  ASSERT_EQ(shots.size(), 1u);
  Projectile *projectile = shots[0];
  EXPECT_EQ(projectile->getTarget(), nullptr);
  EXPECT_EQ(projectile->getAimPoint(), Vector(104, 100));

  enemy->setPosition(Vector(104, 104));
  step();
  EXPECT_EQ(projectile->getAimPoint(), Vector(104, 100));
  enemy->setHealth(0);
  kit::world().update();
  for (int i = 0; i < 40 && kit::inWorld(projectile); ++i) {
    field.stepAndUpdate();
    if (kit::inWorld(projectile)) {
      EXPECT_EQ(projectile->getAimPoint(), Vector(104, 100));
    }
  }
  EXPECT_FALSE(kit::inWorld(projectile));
  EXPECT_EQ(kit::all<Projectile>().size(), 0u);
}

} // namespace

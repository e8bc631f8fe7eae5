// The enemies: their health by wave, their walk along the road, the hits they take,
// what they pay and cost, and their queue at the entrance.

#include "GameTestKit.h"

#include "Bank.h"
#include "EnemyKind.h"
#include "Health.h"
#include "HeavyEnemy.h"
#include "LightEnemy.h"
#include "MediumEnemy.h"
#include "Projectile.h"
#include "RemEnemiesView.h"
#include "Tower.h"
#include "WaveState.h"
#include "WaveView.h"
#include "Waves.h"
#include <zv/EventCollision.h>
#include <zv/Sprite.h>

#include <climits>
#include <cmath>
#include <memory>
#include <set>

namespace {

using zv::Vector;

// The kinds by their place in the table: light, medium, heavy.
Enemy *makeEnemy(int kind) {
  return ENEMY_KINDS[kind]->build(nullptr);
}

const char *KIND_NAMES[] = {"Light", "Medium", "Heavy"};
const float SPEEDS[] = {0.15f, 0.1f, 0.05f};
const int REWARDS[] = {10, 15, 25};

// ---- Health by wave ------------------------------------------------------------------

TEST(EnemyHealth, GrowsWithTheWaveAsTheTableSays) {
  kit::Field field;
  const int table[3][5] = {{14, 21, 28, 37, 48}, {38, 55, 74, 97, 125}, {96, 136, 183, 239, 308}};
  for (int kind = 0; kind < 3; ++kind) {
    for (int wave = 1; wave <= 5; ++wave) {
      SCOPED_TRACE(::testing::Message() << KIND_NAMES[kind] << " at wave " << wave);
      getWaveState().wave = wave;
      std::unique_ptr<Enemy> enemy(makeEnemy(kind));
      EXPECT_EQ(enemy->getHealth(), table[kind][wave - 1]);
      EXPECT_EQ(enemy->getKindName(), KIND_NAMES[kind]);
      EXPECT_EQ(enemy->getReward(), REWARDS[kind]);
      EXPECT_EQ(enemy->getDamage(), 1);
      EXPECT_EQ(enemy->getType(), "Enemy");
      EXPECT_EQ(enemy->getSolidness(), zv::SOFT);
      EXPECT_FALSE(enemy->hasBackground());
      EXPECT_FLOAT_EQ(enemy->getSpeed(), SPEEDS[kind]);
    }
  }
}

// Beyond the range of an int the health stays at the largest one, however large the wave.
TEST(EnemyHealth, SaturatesOnceTheFormulaLeavesTheIntRange) {
  kit::Field field;
  struct Case {
    int kind;
    int lastInRange; // the last wave whose health still fits
  };
  for (const Case &c : {Case{2, 66}, Case{1, 69}, Case{0, 74}}) {
    SCOPED_TRACE(KIND_NAMES[c.kind]);
    getWaveState().wave = c.lastInRange;
    std::unique_ptr<Enemy> fits(makeEnemy(c.kind));
    EXPECT_GT(fits->getHealth(), 1000000000);
    EXPECT_LT(fits->getHealth(), INT_MAX);
    for (int wave : {c.lastInRange + 1, c.lastInRange + 2, 1000, 100000, INT_MAX}) {
      getWaveState().wave = wave;
      std::unique_ptr<Enemy> huge(makeEnemy(c.kind));
      EXPECT_EQ(huge->getHealth(), INT_MAX) << "wave " << wave;
    }
  }
}

// ---- Hits ----------------------------------------------------------------------------

class EnemyHits : public ::testing::Test {
protected:
  EnemyHits() {
    bank = &Bank::getInstance();
    kit::layPath({{Vector(0, 40), RIGHT_TO_RIGHT}}, Vector(5, 40));
  }
  // The enemy is told of a collision with a projectile of this damage.
  Projectile *hit(Enemy *enemy, int damage) {
    auto *projectile = new Projectile();
    projectile->setDamage(damage);
    projectile->setPosition(enemy->getPosition());
    enemy->eventHandler(zv::EventCollision(projectile, enemy, enemy->getPosition()));
    return projectile;
  }
  kit::Field field;
  Bank *bank = nullptr;
};

struct HitCase {
  const char *name;
  int kind;
  int health;
  std::vector<int> damages; // of the projectiles that touch it in one pass
  bool destroyed;
  int healthAfter;
  int paid; // the rewards paid in all
};

void PrintTo(const HitCase &c, std::ostream *os) {
  *os << c.name;
}

class EnemyHitTable : public EnemyHits, public ::testing::WithParamInterface<HitCase> {};

TEST_P(EnemyHitTable, LosesTheDamageAndPaysItsRewardForEveryFatalHit) {
  const HitCase &c = GetParam();
  Enemy *enemy = makeEnemy(c.kind);
  enemy->setHealth(c.health);
  getWaveState().remaining = 1;
  std::vector<Projectile *> projectiles;
  for (int damage : c.damages)
    projectiles.push_back(hit(enemy, damage));
  if (!c.destroyed) {
    EXPECT_EQ(enemy->getHealth(), c.healthAfter);
  }
  const std::string reward = "+" + std::to_string(REWARDS[c.kind]);
  const size_t fatalHits = static_cast<size_t>(c.paid / REWARDS[c.kind]);
  EXPECT_EQ(kit::texts(reward).size(), fatalHits);
  for (ScreenText *text : kit::texts(reward)) {
    EXPECT_EQ(text->getPosition(), enemy->getPosition());
    EXPECT_EQ(text->getLifetime(), 5);
    EXPECT_EQ(text->getColor(), zv::YELLOW);
  }

  kit::world().update();

  EXPECT_EQ(bank->getValue(), START_MONEY + c.paid);
  EXPECT_EQ(kit::inWorld(enemy), !c.destroyed);
  EXPECT_EQ(getWaveState().remaining, c.destroyed ? 0 : 1); // deleted once at most
  for (Projectile *projectile : projectiles)
    EXPECT_FALSE(kit::inWorld(projectile)); // every projectile that touched it is spent
}

INSTANTIATE_TEST_SUITE_P(
    Enemy, EnemyHitTable,
    ::testing::Values(
        HitCase{"ExactlyFatalHitOnALightEnemy", 0, 5, {5}, true, 0, 10},
        HitCase{"OverkillOnAMediumEnemy", 1, 5, {6}, true, 0, 15},
        HitCase{"FatalHitOnAHeavyEnemy", 2, 5, {5}, true, 0, 25},
        HitCase{"HitThatLeavesHealth", 0, 5, {3}, false, 2, 0},
        HitCase{"TwoHitsThatLeaveHealth", 0, 10, {3, 4}, false, 3, 0},
        HitCase{"TwoFatalHitsInOnePassPayTwice", 0, 15, {20, 20}, true, 0, 20},
        HitCase{"FatalHitThenAWeakOnePaysOnce", 0, 15, {20, 10}, true, 5, 10},
        HitCase{"SaturatedEnemyLosesOne", 0, INT_MAX, {1}, false, INT_MAX - 1, 0},
        HitCase{"SaturatedEnemyFallsToTheLargestHit", 0, INT_MAX, {INT_MAX}, true, 0, 10},
        // A hit that takes nothing away must not wrap a saturated health round.
        HitCase{"NegativeDamageDoesNotWrapASaturatedHealth", 0, INT_MAX, {-1}, false, INT_MAX, 0}),
    kit::ByName());

// Only projectiles hurt: an enemy walks on through other enemies and towers.
TEST_F(EnemyHits, OtherEnemiesAndTowersDoNotHinderIt) {
  kit::layPath({{Vector(0, 40), RIGHT_TO_RIGHT}, {Vector(50, 40), RIGHT_TO_RIGHT}}, Vector(55, 40));
  Enemy *walker = new LightEnemy();
  walker->setPosition(Vector(10, 40));
  Enemy *standing = new HeavyEnemy();
  standing->setPosition(Vector(11, 40));
  new Tower(Vector(13, 40));
  standing->setSpeed(0);
  const int health = walker->getHealth();

  for (int i = 1; i <= 20; ++i) {
    field.stepAndUpdate();
    standing->setPosition(Vector(11, 40));
    EXPECT_NEAR(walker->getPosition().x, 10 + 0.15f * static_cast<float>(i), 1e-4) << "step " << i;
  }
  EXPECT_EQ(walker->getHealth(), health);
}

// ---- The walk ------------------------------------------------------------------------

class EnemyWalk : public ::testing::Test {
protected:
  // A road that turns down at (0, 40): in from the left, then down to (0, 44).
  EnemyWalk() {
    nodes = kit::layPath({{Vector(-20, 40), RIGHT_TO_RIGHT},
                          {Vector(0, 40), RIGHT_TO_DOWN},
                          {Vector(0, 44), DOWN_TO_DOWN}},
                         Vector(0, 48));
  }
  kit::Field field;
  std::vector<Path *> nodes;
};

TEST_F(EnemyWalk, TakesACornerWithoutLosingSpeed) {
  Enemy *enemy = new LightEnemy();
  enemy->setPosition(Vector(-0.1f, 40));
  ASSERT_EQ(enemy->getWaypoint(), nodes[1]);

  field.stepAndUpdate();

  EXPECT_EQ(enemy->getWaypoint(), nodes[2]);
  EXPECT_NEAR(enemy->getPosition().x, 0, 1e-6);
  EXPECT_NEAR(enemy->getPosition().y, 40.05, 1e-5);
}

// An enemy exactly its speed away stops on the node and passes it only at the next step.
TEST_F(EnemyWalk, ExactlyItsSpeedAwayItStopsOnTheNode) {
  for (int kind = 0; kind < 3; ++kind) {
    SCOPED_TRACE(KIND_NAMES[kind]);
    std::unique_ptr<Enemy> enemy(makeEnemy(kind));
    const float s = SPEEDS[kind];
    enemy->setPosition(Vector(-s, 40));

    field.stepAndUpdate();
    EXPECT_EQ(enemy->getPosition(), Vector(0, 40));
    EXPECT_EQ(enemy->getWaypoint(), nodes[1]);

    field.stepAndUpdate();
    EXPECT_EQ(enemy->getWaypoint(), nodes[2]);
    EXPECT_NEAR(enemy->getPosition().y, 40 + s, 1e-5);
    EXPECT_EQ(enemy->getPosition().x, 0);
  }
}

// When the road grows, an enemy on its way to the end marker follows the marker there,
// in a straight line.
TEST_F(EnemyWalk, HeadingForTheEndMarkerItFollowsItWhenTheRoadGrows) {
  kit::layPath({{Vector(10, 40), RIGHT_TO_RIGHT}}, Vector(15, 40));
  Enemy *enemy = new LightEnemy();
  enemy->setPosition(Vector(11, 40));
  field.stepAndUpdate();
  ASSERT_EQ(enemy->getWaypoint(), getPathState().end);
  kit::seedGiving({0});
  ASSERT_EQ(extendPath(getPathState()), 0); // a node at (15, 40) turning up
  ASSERT_EQ(getPathState().end->getPosition(), Vector(15, 36));

  field.stepAndUpdate();

  EXPECT_EQ(enemy->getWaypoint(), getPathState().end);
  EXPECT_LT(enemy->getPosition().y, 40);
  EXPECT_GT(enemy->getPosition().x, 11.15f);
}

// Without its kind's picture an enemy is not drawn, keeps the box of the "enemy" sprite
// and still walks.
TEST(EnemyWithoutItsPicture, KeepsTheQueueBoxAndStillWalks) {
  kit::Field field({"sprites/light-enemy-spr.txt"});
  kit::layPath({{Vector(0, 10), RIGHT_TO_RIGHT}, {Vector(30, 10), RIGHT_TO_RIGHT}}, Vector(35, 10));
  Enemy *enemy = new LightEnemy();
  enemy->setPosition(Vector(10, 10));
  EXPECT_EQ(enemy->getSprite(), nullptr);
  EXPECT_EQ(enemy->getBox().corner, Vector(-1, -0.5f));
  EXPECT_EQ(enemy->getBox().farCorner, Vector(1, 0.5f));

  field.pass();

  EXPECT_NEAR(enemy->getPosition().x, 10.15f, 1e-5);
  EXPECT_EQ(kit::shownAt(field.screen(), 8, 10, 5), "     ");
}

TEST_F(EnemyWalk, GettingThroughCostsOneHealthAndCountsTheEnemyOut) {
  Health *health = new Health();
  health->setLabel("Health");
  health->setValue(START_HEALTH);
  getWaveState().remainingView = new RemEnemiesView();
  // A road of one node, so that the enemy walks straight to the end marker.
  kit::layPath({{Vector(0, 40), RIGHT_TO_DOWN}}, Vector(0, 44));
  Enemy *enemy = new MediumEnemy();
  ASSERT_EQ(enemy->getWaypoint(), getPathState().end);
  getWaveState().remaining = 1;
  getWaveState().remainingView->setValue(1);
  enemy->setPosition(Vector(0, 43.95f)); // 0.05 before the end marker

  field.stepAndUpdate();

  EXPECT_FALSE(kit::inWorld(enemy));
  EXPECT_EQ(health->getValue(), START_HEALTH - 1);
  EXPECT_EQ(getWaveState().remaining, 0);
  EXPECT_EQ(getWaveState().remainingView->getValue(), 0);
}

// ---- Watchers ------------------------------------------------------------------------

TEST_F(EnemyHits, ADestroyedEnemyLeavesNoWatcherAimingAtIt) {
  Enemy *enemy = new LightEnemy();
  enemy->setPosition(Vector(100, 100));
  Tower *tower = new Tower(Vector(105, 100));
  ASSERT_EQ(tower->findTarget(), 0);
  auto *projectile = new Projectile();
  projectile->setPosition(Vector(96, 100));
  projectile->setTarget(enemy);
  ASSERT_TRUE(enemy->addWatcher(projectile));
  field.stepAndUpdate(); // the projectile takes aim and sets off
  const Vector lastAim = projectile->getAimPoint();
  EXPECT_EQ(lastAim, Vector(100, 100));

  enemy->setHealth(0);
  kit::world().update();

  EXPECT_EQ(tower->getTarget(), nullptr);
  EXPECT_EQ(projectile->getTarget(), nullptr);
  // The projectile flies on to where the enemy was, and vanishes there.
  for (int i = 0; i < 20 && kit::inWorld(projectile); ++i) {
    field.stepAndUpdate();
    if (kit::inWorld(projectile)) {
      EXPECT_EQ(projectile->getAimPoint(), lastAim);
    }
  }
  EXPECT_FALSE(kit::inWorld(projectile));
}

// ---- Shut-down -----------------------------------------------------------------------

class ShutDownOrder : public ::testing::TestWithParam<std::string> {};

// The world deletes its objects in list order; whichever goes first, nothing that is
// already gone is written to (the sanitizers watch this).
TEST_P(ShutDownOrder, TouchesNothingThatIsAlreadyGone) {
  kit::Field field;
  Tower *tower = nullptr;
  Enemy *enemy = nullptr;
  Projectile *projectile = nullptr;
  for (char what : GetParam()) {
    if (what == 'T')
      tower = new Tower(Vector(100, 100));
    else if (what == 'E')
      enemy = new LightEnemy();
    else if (what == 'P')
      projectile = new Projectile();
    else
      getWaveState().remainingView = new RemEnemiesView();
  }
  enemy->setPosition(Vector(104, 100));
  getWaveState().remaining = 1;
  ASSERT_EQ(tower->findTarget(), 0);
  projectile->setTarget(enemy);
  ASSERT_TRUE(enemy->addWatcher(projectile));

  zv::GameManager::getInstance().shutDown();

  EXPECT_EQ(kit::world().getObjects().getCount(), 0);
  EXPECT_EQ(getWaveState().remaining, 0);
  EXPECT_EQ(getWaveState().remainingView, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Enemy, ShutDownOrder,
                         ::testing::Values("TEPV", "EPTV", "VTPE", "PVET", "EVTP", "VEPT"));

// ---- The queue at the entrance -------------------------------------------------------

class EntranceQueue : public ::testing::Test {
protected:
  explicit EntranceQueue(std::vector<std::string> missing = {}) : field(std::move(missing)) {
    kit::layPath({{Vector(0, 40), RIGHT_TO_RIGHT}, {Vector(5, 40), RIGHT_TO_RIGHT}},
                 Vector(10, 40));
    createWaveViews();
    getWaveState().wave = 3; // one heavy, three medium and six light enemies
  }
  std::vector<float> queuedAt() {
    std::vector<float> xs;
    for (Enemy *enemy : kit::all<Enemy>()) {
      EXPECT_EQ(enemy->getPosition().y, 40);
      xs.push_back(enemy->getPosition().x);
    }
    return xs;
  }
  kit::Field field;
};

TEST_F(EntranceQueue, StandsTheWaveInARowHeavyFirstTwoEnemyWidthsApart) {
  spawnWave();
  const std::vector<Enemy *> enemies = kit::all<Enemy>();
  ASSERT_EQ(enemies.size(), 10u);
  EXPECT_EQ(enemies[0]->getKindName(), "Heavy");
  EXPECT_EQ(queuedAt(), (std::vector<float>{0, -4, -8, -12, -16, -20, -24, -28, -32, -36}));
}

// A second wave queues behind what is left of the first.
TEST_F(EntranceQueue, ANewWaveQueuesBehindTheEnemiesStillWaiting) {
  getWaveState().wave = 1;
  spawnWave();
  spawnWave();
  EXPECT_EQ(queuedAt(), (std::vector<float>{0, -4, -8, -12, -16, -20}));
}

// Each wave looks for its places afresh: once the last wave has walked off, the first
// enemy of the next one stands at the entrance again.
TEST_F(EntranceQueue, ANewWaveQueuesAtTheEntranceOnceTheLastHasLeft) {
  getWaveState().wave = 1;
  spawnWave();
  for (Enemy *enemy : kit::all<Enemy>())
    enemy->setPosition(Vector(300, 300));
  spawnWave();
  std::vector<float> xs;
  for (Enemy *enemy : kit::all<Enemy>())
    if (enemy->getPosition().x != 300)
      xs.push_back(enemy->getPosition().x);
  EXPECT_EQ(xs, (std::vector<float>{0, -4, -8}));
}

class EntranceQueueWithoutEnemySprite : public EntranceQueue {
protected:
  EntranceQueueWithoutEnemySprite() : EntranceQueue({"sprites/enemy-spr.txt"}) {}
};

// Without the "enemy" sprite each place is tried two cells on from the last, with the
// default box, and the enemy stands where that box touches no one made before it.
TEST_F(EntranceQueueWithoutEnemySprite, StepsByTwoCellsToFreePlaces) {
  spawnWave();
  const std::vector<Enemy *> enemies = kit::all<Enemy>();
  ASSERT_EQ(enemies.size(), 10u);
  EXPECT_EQ(queuedAt(), (std::vector<float>{0, -4, -8, -12, -16, -18, -20, -22, -24, -26}));
  for (size_t i = 0; i < enemies.size(); ++i) {
    const Vector at = enemies[i]->getPosition();
    const zv::Box defaultBox(at, at + Vector(1, 1));
    for (size_t j = 0; j < i; ++j)
      EXPECT_FALSE(zv::boxIntersectsBox(defaultBox, zv::getWorldBox(enemies[j])))
          << "enemy " << i << " queued onto enemy " << j;
  }
}

// ---- Every kind of the table ---------------------------------------------------------

TEST(EnemyKindTable, GivesEachKindItsOwnNameSpriteAndPlaceInTheQueue) {
  ASSERT_GE(ENEMY_KIND_COUNT, 1);
  std::set<std::string> names, sprites;
  std::set<int> places;
  for (int i = 0; i < ENEMY_KIND_COUNT; ++i) {
    const EnemyKind &kind = *ENEMY_KINDS[i];
    SCOPED_TRACE(kind.name);
    EXPECT_FALSE(std::string(kind.name).empty());
    EXPECT_TRUE(names.insert(kind.name).second);
    EXPECT_TRUE(sprites.insert(kind.sprite.label).second);
    EXPECT_TRUE(places.insert(kind.spawnPlace).second);
    EXPECT_GT(kind.speed, 0);
    EXPECT_GT(kind.reward, 0);
    EXPECT_GT(kind.healthBase, 0);
    EXPECT_GE(kind.count, 1);
    EXPECT_GE(kind.everyWaves, 1);
    EXPECT_NE(kind.build, nullptr);
  }
}

class EachEnemyKind : public ::testing::TestWithParam<const EnemyKind *> {};

TEST_P(EachEnemyKind, IsBuiltAsItsRowSaysAtEveryWave) {
  const EnemyKind &kind = *GetParam();
  kit::Field field;
  for (int wave = 1; wave <= 8; ++wave) {
    SCOPED_TRACE(::testing::Message() << "wave " << wave);
    getWaveState().wave = wave;
    std::unique_ptr<Enemy> enemy(kind.build(nullptr));
    EXPECT_EQ(enemy->getKindName(), kind.name);
    EXPECT_EQ(enemy->getHealth(), static_cast<int>(kind.healthPerWave * wave +
                                                   kind.healthBase * std::pow(1.3, wave - 1)));
    EXPECT_EQ(enemy->getReward(), kind.reward);
    EXPECT_EQ(enemy->getType(), "Enemy");
    ASSERT_NE(enemy->getSprite(), nullptr);
    EXPECT_EQ(enemy->getSprite()->getLabel(), kind.sprite.label);
    EXPECT_FLOAT_EQ(enemy->getSpeed(), kind.speed);
    enemy->setSpeed(0);
    enemy->resetSpeed();
    EXPECT_FLOAT_EQ(enemy->getSpeed(), kind.speed);
  }
}

INSTANTIATE_TEST_SUITE_P(EnemyKinds, EachEnemyKind,
                         ::testing::ValuesIn(ENEMY_KINDS, ENEMY_KINDS + ENEMY_KIND_COUNT),
                         [](const ::testing::TestParamInfo<const EnemyKind *> &kind) {
                           return std::string(kind.param->name);
                         });

} // namespace

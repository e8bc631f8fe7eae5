// The towers: which enemy they aim at, when they fire, what a shot makes, and what an
// upgrade costs and gives.

#include "GameTestKit.h"

#include "Bank.h"
#include "BeamProjectile.h"
#include "BeamTower.h"
#include "BulletProjectile.h"
#include "GunTower.h"
#include "LightEnemy.h"
#include "RocketProjectile.h"
#include "RocketTower.h"
#include "TowerKind.h"
#include <zv/DisplayManager.h>
#include <zv/ResourceManager.h>
#include <zv/Sprite.h>

#include <cctype>
#include <set>

namespace {

using zv::Vector;

// The places in the target cases are read against this point and the plain tower's range of 10, so
// Vector(110, 100) stands exactly at range and Vector(110.01f, 100) just beyond it.
const Vector TOWER_AT(100, 100);

// Common ground for the tower tests: a fresh field, the bank, and helpers that put enemies and
// towers into the world. The tests then drive the field themselves, either calling the tower
// directly or letting steps pass.
class TowerField : public ::testing::Test {
protected:
  explicit TowerField(std::vector<std::string> missing = {}) : field(std::move(missing)) {
    // Members are initialised before the body runs, so the bank is asked for only once the field
    // stands.
    bank = &Bank::getInstance();
  }
  // A light enemy standing still (there is no road) with plenty of health.
  Enemy *enemyAt(Vector where) {
    Enemy *enemy = new LightEnemy();
    // Enough health that the shots of a test cannot kill the enemy; a target that died midway
    // would change both the aim and the list of shots. Tests that want it gone set the health to 0
    // themselves.
    enemy->setHealth(1000000);
    enemy->setPosition(where);
    return enemy;
  }
  // No kind is the plain tower.
  Tower *makeTower(const TowerKind *kind, Vector where) {
    return kind ? kind->build(where) : new Tower(where);
  }
  // Raises the tower by so many levels from a bank filled once, so the prices of all the levels
  // together must stay under a million. What is left stays in the bank: a test that checks money
  // sets it again afterwards. An ASSERT that fails here leaves only this helper, not the test that
  // called it, and it needs the helper to return void.
  void upgradeTimes(Tower *tower, int times) {
    bank->setValue(1000000);
    for (int i = 0; i < times; ++i)
      ASSERT_EQ(tower->upgrade(), 0);
  }
  // Declared before the bank, and so built before it and destroyed after the locals of a test body
  // are gone.
  kit::Field field;
  Bank *bank = nullptr;
};

// ---- The choice of a target ----------------------------------------------------------

struct TargetCase {
  // Becomes part of the test's name through kit::ByName, so it must be unique in its list and hold
  // no spaces.
  const char *name;
  std::vector<Vector> enemies; // made in this order
  // What findTarget returns: 0 when it takes a new target, 1 when the tower ends up with none, 2
  // when it keeps the one it has.
  int firstResult;
  int firstTarget;                           // index into enemies, -1 for none
  // Pairs of an index into enemies and the enemy's new place. All of them are carried out between
  // the two searches, so the second search sees only the final places.
  std::vector<std::pair<int, Vector>> moves; // then these enemies move
  int secondResult;
  int secondTarget;
};

// GoogleTest finds this overload by the argument's type and prints the case by name when a test
// fails, where it would otherwise dump the bytes of the struct. The other PrintTo functions below
// serve the same end.
void PrintTo(const TargetCase &c, std::ostream *os) {
  *os << c.name;
}

// TowerField derives from the plain ::testing::Test, so the parameter comes in through
// WithParamInterface beside it.
class TargetChoice : public TowerField, public ::testing::WithParamInterface<TargetCase> {};

// Searches twice, with the moves in between. The first search shows how a target is chosen, the
// second whether it is kept, replaced or lost.
TEST_P(TargetChoice, KeepsOrChoosesTheNearestEnemyInRange) {
  const TargetCase &c = GetParam();
  Tower *tower = new Tower(TOWER_AT);
  std::vector<Enemy *> enemies;
  for (Vector at : c.enemies)
    enemies.push_back(enemyAt(at));
  // Turns the tower's target into an index that can be compared with the case. A target that is
  // none of the enemies made here gives -2, so it cannot pass for the -1 of no target.
  auto targetIndex = [&]() {
    for (size_t i = 0; i < enemies.size(); ++i)
      if (tower->getTarget() == enemies[i])
        return static_cast<int>(i);
    return tower->getTarget() ? -2 : -1;
  };

  EXPECT_EQ(tower->findTarget(), c.firstResult);
  EXPECT_EQ(targetIndex(), c.firstTarget);
  for (const auto &move : c.moves)
    enemies[static_cast<size_t>(move.first)]->setPosition(move.second);
  EXPECT_EQ(tower->findTarget(), c.secondResult);
  EXPECT_EQ(targetIndex(), c.secondTarget);
  // A target must also know its tower, since it is through that list that a dying enemy clears the
  // tower's aim.
  if (c.secondTarget >= 0) {
    EXPECT_TRUE(enemies[static_cast<size_t>(c.secondTarget)]->isWatchedBy(tower));
  }
}

// The edge of the range counts differently for the two decisions: at distance 10 an enemy is not
// chosen, but one already held is kept, and at 10.01 it is dropped. A held target also wins over a
// closer one: in NoSwitchToACloserEnemy the target stays 8 away while another comes to 1, and the
// search returns 2. Once the target is at 11, as in ATargetOutOfRangeIsReplaced, the enemy at 9 is
// taken and the result is 0 again.
INSTANTIATE_TEST_SUITE_P(
    Tower, TargetChoice,
    ::testing::Values(
        TargetCase{"ExactlyAtRangeIsNotChosen", {Vector(110, 100)}, 1, -1, {}, 1, -1},
        TargetCase{"ExactlyAtRangeIsKept", {Vector(105, 100)}, 0, 0, {{0, Vector(110, 100)}}, 2, 0},
        TargetCase{
            "TiesGoToTheEarlierInTheList", {Vector(95, 100), Vector(105, 100)}, 0, 0, {}, 2, 0},
        TargetCase{"TiesGoToTheEarlierWhereverItStands",
                   {Vector(100, 107), Vector(100, 93)},
                   0,
                   0,
                   {},
                   2,
                   0},
        TargetCase{"TheNearestOfSeveral",
                   {Vector(109, 100), Vector(103, 100), Vector(106, 100)},
                   0,
                   1,
                   {},
                   2,
                   1},
        TargetCase{"NoSwitchToACloserEnemy",
                   {Vector(108, 100), Vector(120, 100)},
                   0,
                   0,
                   {{1, Vector(101, 100)}},
                   2,
                   0},
        TargetCase{"ATargetOutOfRangeIsReplaced",
                   {Vector(105, 100), Vector(109, 100)},
                   0,
                   0,
                   {{0, Vector(111, 100)}},
                   0,
                   1},
        TargetCase{"ATargetOutOfRangeLeavesNone",
                   {Vector(105, 100)},
                   0,
                   0,
                   {{0, Vector(110.01f, 100)}},
                   1,
                   -1}),
    kit::ByName());

// Losing a target does not take the tower off that enemy's list, and finding the same enemy again
// adds a second entry. The count therefore goes 1, still 1 with the enemy 20 away, then 2.
TEST_F(TowerField, ListsItselfAtEveryAcquisitionAndStaysListed) {
  Tower *tower = new Tower(TOWER_AT);
  Enemy *enemy = enemyAt(Vector(105, 100));
  tower->findTarget();
  enemy->setPosition(Vector(120, 100));
  tower->findTarget();
  EXPECT_EQ(tower->getTarget(), nullptr);
  EXPECT_EQ(enemy->getWatcherCount(), 1);
  enemy->setPosition(Vector(105, 100));
  tower->findTarget();
  EXPECT_EQ(enemy->getWatcherCount(), 2);
}

// A tower that goes leaves every list that holds it, as often as it is listed there.
TEST_F(TowerField, ATowerThatGoesLeavesEveryWatcherList) {
  Tower *tower = new Tower(TOWER_AT);
  // Stands 5 from the far enemy but about 11.2 from the near one, out of its range of 10, so it
  // can only take far. It is the control: its entry must outlast the first tower's.
  Tower *other = new Tower(Vector(100, 110));
  Enemy *near = enemyAt(Vector(105, 100));
  Enemy *far = enemyAt(Vector(100, 105));
  // Both enemies are 5 away, and near is taken because it was made first.
  tower->findTarget();
  other->findTarget();
  near->setPosition(Vector(150, 100));
  tower->findTarget(); // now far
  near->setPosition(Vector(103, 100));
  // Far has to leave the range before the next search, or the tower would keep it and never be
  // listed by near a second time.
  far->setPosition(Vector(100, 130));
  tower->findTarget(); // near again, listed a second time
  far->setPosition(Vector(100, 105));
  ASSERT_EQ(near->getWatcherCount(), 2);
  ASSERT_TRUE(far->isWatchedBy(tower));

  // Kept from before the delete. Afterwards it serves only as an address to look for in the list;
  // there is no tower behind it any more.
  const Watcher *gone = tower;
  delete tower;

  EXPECT_EQ(near->getWatcherCount(), 0);
  EXPECT_FALSE(far->isWatchedBy(gone));
  EXPECT_TRUE(far->isWatchedBy(other));
  // With no health left, far is removed by the update below, which clears the towers it lists. An
  // entry left over for the deleted tower would lead that clearing to an object that is gone.
  far->setHealth(0);
  kit::world().update(); // clears the other tower only
  EXPECT_EQ(other->getTarget(), nullptr);
}

// An enemy that goes clears every tower it lists, whatever that tower aims at by then;
// the tower searches again at its next step.
TEST_F(TowerField, ADestroyedEnemyClearsATowerThatGaveItUp) {
  Tower *tower = new Tower(TOWER_AT);
  Enemy *first = enemyAt(Vector(105, 100));
  Enemy *second = enemyAt(Vector(108, 100));
  tower->findTarget();
  // Moves the first enemy out of range so that the tower turns to the second, 8 away. The first
  // still lists the tower, and that stale entry is what the rest of the test is about.
  first->setPosition(Vector(150, 100));
  tower->findTarget();
  ASSERT_EQ(tower->getTarget(), second);

  // The dying enemy is not the one aimed at, yet the tower loses its target: the clearing goes by
  // the list and does not ask whom the tower aims at.
  first->setHealth(0);
  kit::world().update();
  EXPECT_EQ(tower->getTarget(), nullptr);

  // One step is enough to recover, as the second enemy has stayed alive and in range.
  field.stepAndUpdate();
  EXPECT_EQ(tower->getTarget(), second);
}

TEST_F(TowerField, WithAFullWatcherListTheEnemyIsNotTaken) {
  Tower *tower = new Tower(TOWER_AT);
  Enemy *enemy = enemyAt(Vector(105, 100));
  // Static, because the enemy holds pointers to it and is still there when the locals of this body
  // are destroyed.
  static kit::Bystander someone;
  // The list takes the same watcher again and again, so one bystander fills it; addWatcher returns
  // false when there is no room left.
  while (enemy->addWatcher(&someone)) {
  }
  // An enemy in range that cannot list the tower counts as no enemy at all. Were it taken anyway,
  // its death would leave the tower aiming at nothing that exists.
  EXPECT_EQ(tower->findTarget(), 1);
  EXPECT_EQ(tower->getTarget(), nullptr);
}

// ---- Firing --------------------------------------------------------------------------

// A tower of a kind that notes the step and the target of every shot.
class Noting : public Tower {
public:
  // The step is taken by reference because it must follow the field's counter as the passes go by;
  // a copy would note the same number for every shot.
  Noting(Vector where, const TowerKind &kind, const int &stepNow)
      : Tower(where, kind), step(stepNow) {}
  // Notes the shot before handing over to Tower::fire, so the target written down is the one the
  // tower holds at the moment it decides to fire.
  void fire() override {
    shots.push_back(step);
    targets.push_back(getTarget());
    Tower::fire();
  }
  std::vector<int> shots;
  // An enemy listed here may have been destroyed since. Compare these pointers with others, but do
  // not follow them.
  std::vector<Enemy *> targets;

private:
  // Refers to the counter in the fixture's field, which must outlive the tower's last shot.
  const int &step;
};

// A kind, the upgrades bought before the first step, and the steps at which it must then fire.
struct CooldownCase {
  const char *name;
  const TowerKind *kind;
  int upgrades;
  std::vector<int> shots; // in the first 25 steps
};

void PrintTo(const CooldownCase &c, std::ostream *os) {
  *os << c.name;
}

class Cooldown : public TowerField, public ::testing::WithParamInterface<CooldownCase> {};

// The wait is one step longer than the cooldown: a gun with cooldown 5 fires at 1 and then every 6
// steps, at 7, 13, 19 and 25. The enemy stays 4 away, inside the range of each kind tested, so
// nothing but the cooldown holds a shot back.
TEST_P(Cooldown, FiresAtOnceAndThenEveryCooldownPlusOneSteps) {
  const CooldownCase &c = GetParam();
  enemyAt(Vector(104, 100));
  auto *tower = new Noting(TOWER_AT, *c.kind, field.step);
  // Done before any step has passed, so the shortened cooldown already holds for the wait after
  // the first shot.
  upgradeTimes(tower, c.upgrades);
  field.passes(25);
  EXPECT_EQ(tower->shots, c.shots);
}

// The rocket's cooldown of 20 gives 1 and 22, and its next shot at 43 lies beyond the 25 steps.
// Four upgrades take the gun from 5 down to 1, which means a shot at every second step.
INSTANTIATE_TEST_SUITE_P(Tower, Cooldown,
                         ::testing::Values(CooldownCase{"Gun", &GUN_TOWER, 0, {1, 7, 13, 19, 25}},
                                           CooldownCase{"Rocket", &ROCKET_TOWER, 0, {1, 22}},
                                           CooldownCase{"Beam", &BEAM_TOWER, 0, {1, 12, 23}},
                                           CooldownCase{
                                               "GunAtCooldownOne",
                                               &GUN_TOWER,
                                               4,
                                               {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25}}),
                         kit::ByName());

// The count goes on through the loss of the target; the tower then fires at the enemy
// it finds at the step it is ready again.
TEST_F(TowerField, ADestroyedTargetIsReplacedAtTheNextStep) {
  // The nearer enemy is 3 away and the other 8, so the first shot goes to the nearer, which is
  // then destroyed.
  auto *tower = new Noting(TOWER_AT, GUN_TOWER, field.step);
  Enemy *nearer = enemyAt(Vector(103, 100));
  Enemy *farther = enemyAt(Vector(100, 108));

  field.stepAndUpdate();
  nearer->setHealth(0);
  kit::world().update();
  EXPECT_EQ(tower->getTarget(), nullptr);
  // This second step finds the new target but does not fire, as the cooldown begun by the first
  // shot is still running. Five more steps make seven, the step at which a gun with cooldown 5 is
  // ready again.
  field.stepAndUpdate();
  EXPECT_EQ(tower->getTarget(), farther);
  for (int i = 0; i < 5; ++i)
    field.stepAndUpdate();

  EXPECT_EQ(tower->shots, (std::vector<int>{1, 7}));
  EXPECT_EQ(tower->targets, (std::vector<Enemy *>{nearer, farther}));
}

// A tower without a kind aims like any other but has nothing to shoot and nothing to sell.
TEST_F(TowerField, APlainTowerNeverFiresAndRefusesUpgradesSilently) {
  Tower *tower = new Tower(TOWER_AT);
  enemyAt(Vector(104, 100));
  bank->setValue(1000000);
  // Counted once the tower and the enemy are in the world. A projectile, a called word or a text
  // about the price would each raise the number, so one comparison at the end covers both the
  // firing and the refused upgrade.
  const int objects = kit::world().getObjects().getCount();

  field.passes(30);
  EXPECT_EQ(tower->upgrade(), 1);

  // Shows that the tower did aim, so the missing shots do not come from a missing target.
  EXPECT_NE(tower->getTarget(), nullptr);
  EXPECT_EQ(kit::world().getObjects().getCount(), objects);
  EXPECT_EQ(tower->getLevel(), 0);
  EXPECT_EQ(bank->getValue(), 1000000);
  EXPECT_EQ(tower->getType(), "Tower");
  EXPECT_EQ(tower->getSprite()->getLabel(), "tower");
}

// ---- The kinds -----------------------------------------------------------------------

struct KindCase {
  const char *name;
  const TowerKind *kind; // none for the plain tower
  const char *type;
  const char *sprite;
  float range;
  int cooldown;
  int damage;
};

void PrintTo(const KindCase &c, std::ostream *os) {
  *os << c.name;
}

class Kinds : public TowerField, public ::testing::WithParamInterface<KindCase> {};

// Checks against numbers written out here rather than read from the kind's row, so a changed value
// in the table shows up. EachTowerKind below does the opposite and compares with the row itself.
TEST_P(Kinds, AreBuiltWithTheirOwnValues) {
  const KindCase &c = GetParam();
  Tower *tower = makeTower(c.kind, TOWER_AT);
  EXPECT_EQ(tower->getType(), c.type);
  ASSERT_NE(tower->getSprite(), nullptr);
  EXPECT_EQ(tower->getSprite()->getLabel(), c.sprite);
  EXPECT_EQ(tower->getSpriteSlowdown(), 0);
  EXPECT_FLOAT_EQ(tower->getRange(), c.range);
  EXPECT_EQ(tower->getCooldown(), c.cooldown);
  EXPECT_EQ(tower->getDamage(), c.damage);
  EXPECT_EQ(tower->getLevel(), 0);
  // Nothing to wait out at the start, which is why the firing tests expect a shot at step 1.
  EXPECT_EQ(tower->getCooldownCount(), 0);
  EXPECT_EQ(tower->getSolidness(), zv::HARD);
  EXPECT_EQ(tower->getAltitude(), 2);
  EXPECT_EQ(tower->getPosition(), TOWER_AT);
  EXPECT_EQ(tower->getKind(), c.kind);
}

INSTANTIATE_TEST_SUITE_P(
    Tower, Kinds,
    ::testing::Values(KindCase{"Plain", nullptr, "Tower", "tower", 10, 10, 1},
                      KindCase{"Gun", &GUN_TOWER, "GunTower", "gun-tower", 10, 5, 2},
                      KindCase{"Rocket", &ROCKET_TOWER, "RocketTower", "rocket-tower", 20, 20, 15},
                      KindCase{"Beam", &BEAM_TOWER, "BeamTower", "beam-tower", 15, 10, 10}),
    kit::ByName());

// ---- Upgrades ------------------------------------------------------------------------

struct PriceCase {
  const char *name;
  const TowerKind *kind;
  // Bought with upgradeTimes, out of other money than the amount of the case.
  int level; // reached before the attempt
  int money;
  bool bought;
  // The bank's value as a whole number, with the fraction cut off: 700 less 607.5 is 92.5 and
  // reads 92.
  int moneyAfter;
  // In the cases that buy, this is the text that must not appear.
  const char *need; // shown when refused: the price, truncated
};

void PrintTo(const PriceCase &c, std::ostream *os) {
  *os << c.name;
}

class UpgradePrice : public TowerField, public ::testing::WithParamInterface<PriceCase> {};

// Tries one upgrade with a given sum. A refusal must leave both money and level alone and say the
// price; a purchase must take the price and say nothing.
TEST_P(UpgradePrice, BuysTheLevelOnlyWhenTheMoneyCoversThePrice) {
  const PriceCase &c = GetParam();
  Tower *tower = makeTower(c.kind, TOWER_AT);
  upgradeTimes(tower, c.level);
  // Has to come after the upgrades above, which leave the bank with most of a million.
  bank->setValue(c.money);

  EXPECT_EQ(tower->upgrade(), c.bought ? 0 : 1);

  EXPECT_EQ(bank->getValue(), c.moneyAfter);
  EXPECT_EQ(tower->getLevel(), c.bought ? c.level + 1 : c.level);
  const std::string need = c.need;
  const std::vector<ScreenText *> shown = kit::texts(need);
  if (c.bought) {
    EXPECT_TRUE(shown.empty());
    return;
  }
  ASSERT_EQ(shown.size(), 1u) << need;
  // Two rows below the tower, at (100, 102).
  EXPECT_EQ(shown[0]->getPosition(), TOWER_AT + Vector(0, 2));
  EXPECT_EQ(shown[0]->getLifetime(), 10);
  EXPECT_EQ(shown[0]->getColor(), zv::YELLOW);
}

// The pairs sit on either side of a price. The comparison uses the real price and the message the
// truncated one, so a player with 607 is refused the gun's fifth level at 607.5 and reads "Need:
// 607". For the same reason the rocket's second level, at 337.5, is refused with 337 and bought
// with 338.
INSTANTIATE_TEST_SUITE_P(
    Tower, UpgradePrice,
    ::testing::Values(PriceCase{"GunFirstWith119", &GUN_TOWER, 0, 119, false, 119, "Need: 120"},
                      PriceCase{"GunFirstWith120", &GUN_TOWER, 0, 120, true, 0, "Need: 120"},
                      PriceCase{"GunSecondWith180", &GUN_TOWER, 1, 200, true, 20, "Need: 180"},
                      PriceCase{"RocketSecondWith337", &ROCKET_TOWER, 1, 337, false, 337,
                                "Need: 337"},
                      PriceCase{"RocketSecondWith338", &ROCKET_TOWER, 1, 338, true, 0, "Need: 337"},
                      PriceCase{"GunFifthWith607", &GUN_TOWER, 4, 607, false, 607, "Need: 607"},
                      PriceCase{"GunFifthWith700", &GUN_TOWER, 4, 700, true, 92, "Need: 607"},
                      PriceCase{"BeamFirstWith300", &BEAM_TOWER, 0, 300, true, 0, "Need: 300"},
                      PriceCase{"BeamSecondWith449", &BEAM_TOWER, 1, 449, false, 449, "Need: 450"}),
    kit::ByName());

// The number passed is the level the tower has now, not the one to be bought. The gun's fifth
// level is asked for with 4: 120 times 1.5 to the fourth is 607.5, and the fraction is kept.
TEST(UpgradePrices, RiseByHalfAtEveryLevel) {
  EXPECT_DOUBLE_EQ(upgradePrice(GUN_TOWER, 0), 120);
  EXPECT_DOUBLE_EQ(upgradePrice(GUN_TOWER, 1), 180);
  EXPECT_DOUBLE_EQ(upgradePrice(GUN_TOWER, 4), 607.5);
  EXPECT_DOUBLE_EQ(upgradePrice(ROCKET_TOWER, 0), 225);
  EXPECT_DOUBLE_EQ(upgradePrice(ROCKET_TOWER, 1), 337.5);
  EXPECT_DOUBLE_EQ(upgradePrice(BEAM_TOWER, 0), 300);
  EXPECT_DOUBLE_EQ(upgradePrice(BEAM_TOWER, 1), 450);
}

// The values a tower must show after so many upgrades from level 0.
struct GrowthCase {
  const char *name;
  const TowerKind *kind;
  int upgrades;
  int cooldown;
  float range;
  int damage;
};

void PrintTo(const GrowthCase &c, std::ostream *os) {
  *os << c.name;
}

class UpgradeGrowth : public TowerField, public ::testing::WithParamInterface<GrowthCase> {};

TEST_P(UpgradeGrowth, ShortensTheCooldownWidensTheRangeAndRaisesTheDamage) {
  const GrowthCase &c = GetParam();
  Tower *tower = makeTower(c.kind, TOWER_AT);
  upgradeTimes(tower, c.upgrades);
  EXPECT_EQ(tower->getLevel(), c.upgrades);
  EXPECT_EQ(tower->getCooldown(), c.cooldown);
  EXPECT_FLOAT_EQ(tower->getRange(), c.range);
  EXPECT_EQ(tower->getDamage(), c.damage);
}

// The damage is cut to a whole number at every level, and the next level builds on the cut value:
// the gun goes 2, 3, 4 (from 4.5), 6, 9, 13 (from 13.5). Working it out in one go, 2 times 1.5 to
// the fourth, would give 10 instead of 9. The rocket's cooldown falls by 3 a level, so seven
// levels would take it from 20 to -1, and it stops at 1.
INSTANTIATE_TEST_SUITE_P(Tower, UpgradeGrowth,
                         ::testing::Values(GrowthCase{"Gun1", &GUN_TOWER, 1, 4, 10, 3},
                                           GrowthCase{"Gun2", &GUN_TOWER, 2, 3, 10, 4},
                                           GrowthCase{"Gun3", &GUN_TOWER, 3, 2, 10, 6},
                                           GrowthCase{"Gun4", &GUN_TOWER, 4, 1, 10, 9},
                                           GrowthCase{"Gun5StaysAtCooldownOne", &GUN_TOWER, 5, 1,
                                                      10, 13},
                                           GrowthCase{"Rocket1", &ROCKET_TOWER, 1, 17, 25, 22},
                                           GrowthCase{"Rocket7", &ROCKET_TOWER, 7, 1, 55, 244},
                                           GrowthCase{"Beam1", &BEAM_TOWER, 1, 8, 18, 15},
                                           GrowthCase{"Beam2", &BEAM_TOWER, 2, 6, 21, 22}),
                         kit::ByName());

// ---- Drawing -------------------------------------------------------------------------

// The level is written one row below the tower, centred on it, in the sprite's colour.
TEST_F(TowerField, WritesItsLevelBelowItself) {
  struct Case {
    int upgrades;
    const char *digits;
    // One digit stands in the tower's own column, 20. Two digits cannot be centred exactly and
    // begin one column to the left, at 19.
    int firstColumn;
  };
  // Near the corner of the world, so that the tower and the row below it are on the screen that is
  // read back.
  Tower *tower = new GunTower(Vector(20, 10));
  int done = 0;
  for (const Case &c : {Case{0, "0", 20}, Case{1, "1", 20}, Case{10, "10", 19}}) {
    SCOPED_TRACE(c.digits);
    // The same tower serves all the cases, so only the difference is bought: the last case needs
    // 10 - 1 = 9 more levels. The cases must therefore stay in rising order.
    upgradeTimes(tower, c.upgrades - done);
    done = c.upgrades;
    field.show();
    const std::string digits = c.digits;
    EXPECT_EQ(kit::shownAt(field.screen(), c.firstColumn, 11, digits.size()), digits);
    EXPECT_EQ(field.screen().cell(c.firstColumn, 11).color,
              tower->getSprite()->getColor().getNamed());
    // No digit may stand on either side; otherwise a longer number, or one left from an earlier
    // frame, could pass for the expected one.
    EXPECT_FALSE(std::isdigit(field.screen().cell(c.firstColumn - 1, 11).character));
    EXPECT_FALSE(std::isdigit(
        field.screen().cell(c.firstColumn + static_cast<int>(digits.size()), 11).character));
  }
}

// ---- A shot --------------------------------------------------------------------------

template <class Kind> bool isA(const Projectile *projectile) {
  // Each instance is a plain function, so a table row can hold its address as the test for its
  // projectile's class. A class derived from Kind passes too.
  return dynamic_cast<const Kind *>(projectile) != nullptr;
}

// What one shot of a kind must show, written out by hand: the word, the sound, and the
// projectile's class and sprite.
struct ShotCase {
  const char *name;
  const TowerKind *kind;
  const char *word;
  bool wordFlashes; // also written straight into the frame of the shot
  const char *sound;
  const char *soundFile;
  bool (*isItsProjectile)(const Projectile *);
  const char *projectileSprite;
};

const ShotCase SHOTS[] = {
    {"Gun", &GUN_TOWER, "Pow!", false, "machineGun", "sounds/MachineGun.wav", isA<BulletProjectile>,
     "bulletProjectile"},
    {"Rocket", &ROCKET_TOWER, "Fwoom!", true, "rocket", "sounds/Rocket.wav", isA<RocketProjectile>,
     "rocketProjectile"},
    {"Beam", &BEAM_TOWER, "Pew!", false, "laser", "sounds/Laser.wav", isA<BeamProjectile>,
     "beamProjectile"},
};

// A shot with the kind's sound present or missing.
struct ShotWithSound {
  ShotCase shot;
  bool soundMissing;
  std::string name;
};

// Doubles every row, once with its sound file present and once without, so that a missing sound is
// shown not to stop the shot. The suffix keeps the test names apart.
std::vector<ShotWithSound> shotCases() {
  std::vector<ShotWithSound> cases;
  for (const ShotCase &shot : SHOTS) {
    cases.push_back({shot, false, std::string(shot.name)});
    cases.push_back({shot, true, std::string(shot.name) + "WithoutSound"});
  }
  return cases;
}

void PrintTo(const ShotWithSound &c, std::ostream *os) {
  *os << c.name;
}

// Not built on TowerField, because the parameter decides which files the field lacks, and so the
// field is made in the test body.
class Shot : public ::testing::TestWithParam<ShotWithSound> {};

TEST_P(Shot, CallsItsWordAndSendsItsProjectileAtTheTarget) {
  const ShotWithSound &c = GetParam();
  kit::Field field(c.soundMissing ? std::vector<std::string>{c.shot.soundFile}
                                  : std::vector<std::string>{});
  // On the screen, unlike TOWER_AT's (100, 100) elsewhere, as the frame's row 10 is read at the
  // end.
  const Vector at(20, 10);
  Tower *tower = c.shot.kind->build(at);
  Enemy *enemy = new LightEnemy();
  enemy->setPosition(Vector(24, 12));

  zv::EventStep step(1);
  // Sends a single step straight to the world, with no update or drawing after it. The projectile
  // is therefore still at the tower when its place is checked, and the frame holds only what the
  // shot itself wrote there.
  kit::world().onEvent(step);

  const std::vector<ScreenText *> words = kit::texts(c.shot.word);
  ASSERT_EQ(words.size(), 1u);
  EXPECT_EQ(words[0]->getPosition(), at + Vector(6, 0));
  EXPECT_EQ(words[0]->getLifetime(), 2);
  EXPECT_EQ(words[0]->getColor(), zv::WHITE);

  const std::vector<Projectile *> projectiles = kit::all<Projectile>();
  ASSERT_EQ(projectiles.size(), 1u);
  Projectile *projectile = projectiles[0];
  EXPECT_TRUE(c.shot.isItsProjectile(projectile));
  EXPECT_EQ(projectile->getPosition(), at);
  EXPECT_EQ(projectile->getTarget(), enemy);
  EXPECT_EQ(projectile->getAimPoint(), enemy->getPosition());
  EXPECT_EQ(projectile->getDamage(), tower->getDamage());
  ASSERT_NE(projectile->getSprite(), nullptr);
  EXPECT_EQ(projectile->getSprite()->getLabel(), c.shot.projectileSprite);
  // The projectile is on the enemy's list as well, just as a tower is.
  EXPECT_TRUE(enemy->isWatchedBy(projectile));

  // The warning is logged when the sound is asked for by its label and not found. Exactly one is
  // expected for one shot, and the word and the projectile checked above must be there all the
  // same.
  const std::string soundMissing =
      std::string("WARN  RM::getSound() Could not get sounds with label ") + c.shot.sound;
  EXPECT_EQ(kit::countLines(soundMissing), c.soundMissing ? 1 : 0);

  // The rocket's word is also written straight into this frame; the others' are not.
  const std::string word = c.shot.word;
  // The word is placed at column 26, and the six letters of "Fwoom!" centred on it begin at 23.
  EXPECT_EQ(field.screen()
                    .rowOf(zv::DisplayManager::getInstance().getFrame(), 10)
                    .substr(23, word.size()) == word,
            c.shot.wordFlashes);
}

INSTANTIATE_TEST_SUITE_P(Tower, Shot, ::testing::ValuesIn(shotCases()), kit::ByName());

// ---- Every kind of the table ---------------------------------------------------------

std::vector<const TowerKind *> towerKinds() {
  return std::vector<const TowerKind *>(TOWER_KINDS, TOWER_KINDS + TOWER_KIND_COUNT);
}

// Names a test after the kind's type. The parameter here is a bare pointer to a kind and has no
// name field of a case for kit::ByName to read.
struct ByType {
  std::string operator()(const ::testing::TestParamInfo<const TowerKind *> &info) const {
    return info.param->type;
  }
};

TEST(TowerKindTable, GivesEachKindItsOwnKeyMarkerNameTypeAndFiles) {
  // The reticle offers the kinds on the digits, in the table's order.
  ASSERT_GE(TOWER_KIND_COUNT, 1);
  // Only the digits 1 to 9 can follow on from NUM1, so a tenth kind would have no key.
  ASSERT_LE(TOWER_KIND_COUNT, 9);
  // Each set takes a value once; insert(...).second is false for a repeat, which is how two rows
  // sharing a value are found.
  std::set<std::string> names, types, sprites, projectileSprites;
  std::set<char> markers;
  for (int i = 0; i < TOWER_KIND_COUNT; ++i) {
    const TowerKind &kind = *TOWER_KINDS[i];
    SCOPED_TRACE(kind.type);
    // The key follows from the place in the table, so moving a row means changing its key as well.
    EXPECT_EQ(kind.key, zv::NUM1 + i);
    EXPECT_NE(kind.marker, ' ');
    EXPECT_TRUE(markers.insert(kind.marker).second);
    EXPECT_TRUE(names.insert(kind.name).second);
    EXPECT_FALSE(std::string(kind.name).empty());
    EXPECT_TRUE(types.insert(kind.type).second);
    EXPECT_TRUE(sprites.insert(kind.sprite.label).second);
    EXPECT_GT(kind.price, 0);
    EXPECT_GT(kind.range, 0);
    EXPECT_GE(kind.cooldown, 1);
    EXPECT_GT(kind.damage, 0);
    EXPECT_FALSE(std::string(kind.word).empty());
    EXPECT_NE(kind.projectile, nullptr);
    EXPECT_NE(kind.build, nullptr);
    // Kinds may share a shot's sprite or sound, never a tower's sprite.
    projectileSprites.insert(kind.projectileSprite.label);
  }
  // Done after the loop, when all the rows are in: a shot's sprite in one row may clash with a
  // tower's sprite in a later one.
  for (const std::string &label : projectileSprites)
    EXPECT_EQ(sprites.count(label), 0u) << label;
}

// Every file of every kind loads from the run directory, and nothing it holds is refused.
TEST(TowerKindTable, FindsEveryKindsSpritesAndSoundLoadedAndWellFormed) {
  // Setting up the field loads the resources, and its result is checked first, because each row
  // below looks them up by label.
  kit::Field field;
  ASSERT_EQ(field.loadResult, 0);
  zv::ResourceManager &resources = zv::ResourceManager::getInstance();
  for (const TowerKind *kind : towerKinds()) {
    SCOPED_TRACE(kind->type);
    const zv::Sprite *sprite = resources.getSprite(kind->sprite.label);
    ASSERT_NE(sprite, nullptr);
    EXPECT_GE(sprite->getFrameCount(), 1);
    const zv::Sprite *shot = resources.getSprite(kind->projectileSprite.label);
    ASSERT_NE(shot, nullptr);
    EXPECT_GE(shot->getFrameCount(), 1);
    EXPECT_NE(resources.getSound(kind->sound.label), nullptr);
    // Loading said nothing of them: no line refused, no frame dropped.
    for (const std::string &line : readLogMessages())
      for (const char *named : {kind->sprite.file, kind->sprite.label, kind->projectileSprite.file,
                                kind->projectileSprite.label, kind->sound.file})
        EXPECT_EQ(line.find(named), std::string::npos) << line;
  }
}

class EachTowerKind : public TowerField, public ::testing::WithParamInterface<const TowerKind *> {};

TEST_P(EachTowerKind, IsBuiltAsItsRowSays) {
  // A reference into the table, not a copy: the tower must point back at this very row, and the
  // address is compared.
  const TowerKind &kind = *GetParam();
  Tower *tower = kind.build(TOWER_AT);
  EXPECT_EQ(tower->getKind(), &kind);
  EXPECT_EQ(tower->getType(), kind.type);
  ASSERT_NE(tower->getSprite(), nullptr);
  EXPECT_EQ(tower->getSprite()->getLabel(), kind.sprite.label);
  EXPECT_EQ(tower->getSpriteSlowdown(), 0);
  EXPECT_FLOAT_EQ(tower->getRange(), kind.range);
  EXPECT_EQ(tower->getCooldown(), kind.cooldown);
  EXPECT_EQ(tower->getDamage(), kind.damage);
  EXPECT_EQ(tower->getLevel(), 0);
  EXPECT_EQ(tower->getPosition(), TOWER_AT);
}

INSTANTIATE_TEST_SUITE_P(TowerKinds, EachTowerKind, ::testing::ValuesIn(towerKinds()), ByType());

// Eight levels of a kind, worked out by hand from its price, cooldown, range and damage:
// each level costs the price times 1.5 to the level, takes the cooldown down by the kind's
// decrease (never below 1), widens the range by its increase and adds half the damage.
struct Level {
  // The bank is refilled before each level, so this is a million less that level's price alone.
  // The gun's fifth level leaves 999392.5, which reads 999392.
  int moneyLeft; // of a million, the real price taken and the rest truncated
  int cooldown;
  float range;
  int damage;
};

struct LevelsCase {
  const TowerKind *kind;
  std::vector<Level> levels; // 1 to 8
  // The gun's ninth level costs 120 times 1.5 to the eighth, about 3075.47. With 3075 in the bank
  // it is refused, and the message shows the same 3075.
  int ninthPriceTruncated;   // too little for the ninth level
};

void PrintTo(const LevelsCase &c, std::ostream *os) {
  *os << c.kind->type;
}

// Names a test after its case's kind. It is a template so that each case struct with a kind member
// can use it.
struct ByKindType {
  template <class Case> std::string operator()(const ::testing::TestParamInfo<Case> &info) const {
    return info.param.kind->type;
  }
};

class EightLevels : public TowerField, public ::testing::WithParamInterface<LevelsCase> {};

// Climbs the levels one at a time with the same tower, so a wrong value shows at the level where
// it first appears. It then tries a ninth level with slightly too little money.
TEST_P(EightLevels, CostAndGiveWhatTheKindsRowMakesOfThem) {
  const LevelsCase &c = GetParam();
  Tower *tower = c.kind->build(TOWER_AT);
  for (size_t i = 0; i < c.levels.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "level " << i + 1);
    const Level &level = c.levels[i];
    bank->setValue(1000000);
    ASSERT_EQ(tower->upgrade(), 0);
    EXPECT_EQ(bank->getValue(), level.moneyLeft);
    EXPECT_EQ(tower->getLevel(), static_cast<int>(i) + 1);
    EXPECT_EQ(tower->getCooldown(), level.cooldown);
    EXPECT_FLOAT_EQ(tower->getRange(), level.range);
    EXPECT_EQ(tower->getDamage(), level.damage);
  }
  bank->setValue(c.ninthPriceTruncated);
  EXPECT_EQ(tower->upgrade(), 1);
  EXPECT_EQ(tower->getLevel(), 8);
  // One text in all: the eight bought levels have said nothing.
  EXPECT_EQ(kit::texts("Need: " + std::to_string(c.ninthPriceTruncated)).size(), 1u);
}

// The rocket's seventh level, for example: the price is 225 times 1.5 to the sixth, about 2562.89,
// which leaves 997437; the cooldown of 20 less 21 is held at 1; the range is 20 + 7 * 5 = 55; and
// the damage is 163 and its half, cut to 244.
INSTANTIATE_TEST_SUITE_P(TowerKinds, EightLevels,
                         ::testing::Values(LevelsCase{&GUN_TOWER,
                                                      {{999880, 4, 10, 3},
                                                       {999820, 3, 10, 4},
                                                       {999730, 2, 10, 6},
                                                       {999595, 1, 10, 9},
                                                       {999392, 1, 10, 13},
                                                       {999088, 1, 10, 19},
                                                       {998633, 1, 10, 28},
                                                       {997949, 1, 10, 42}},
                                                      3075},
                                           LevelsCase{&ROCKET_TOWER,
                                                      {{999775, 17, 25, 22},
                                                       {999662, 14, 30, 33},
                                                       {999493, 11, 35, 49},
                                                       {999240, 8, 40, 73},
                                                       {998860, 5, 45, 109},
                                                       {998291, 2, 50, 163},
                                                       {997437, 1, 55, 244},
                                                       {996155, 1, 60, 366}},
                                                      5766},
                                           LevelsCase{&BEAM_TOWER,
                                                      {{999700, 8, 18, 15},
                                                       {999550, 6, 21, 22},
                                                       {999325, 4, 24, 33},
                                                       {998987, 2, 27, 49},
                                                       {998481, 1, 30, 73},
                                                       {997721, 1, 33, 109},
                                                       {996582, 1, 36, 163},
                                                       {994874, 1, 39, 244}},
                                                      7688}),
                         ByKindType());

// A tower that always has a target fires at its first step and then every cooldown + 1
// steps: 5, 20 and 10 steps of cooldown.
struct FiringCase {
  const TowerKind *kind;
  std::vector<int> shots; // the steps of the first 45 with a shot
};

void PrintTo(const FiringCase &c, std::ostream *os) {
  *os << c.kind->type;
}

class Firing : public TowerField, public ::testing::WithParamInterface<FiringCase> {};

// The Cooldown test watches a tower of its own class; this one uses what the kind's build makes
// and learns of the shots from the projectiles that appear.
TEST_P(Firing, StartsAtOnceAndThenWaitsOutItsCooldown) {
  const FiringCase &c = GetParam();
  enemyAt(Vector(104, 100));
  // The built tower itself, noted by the projectiles it makes.
  c.kind->build(TOWER_AT);
  std::vector<int> shots;
  // Relies on ids that rise with each new object, so a projectile above the highest one seen
  // belongs to a new shot. Each shot must add only one, or its step would be noted twice.
  int lastSeen = 0;
  for (int i = 0; i < 45; ++i) {
    // The projectiles are looked for after the pass, so a new one must still be in flight by then;
    // the enemy is 4 away and the step noted is the one just taken.
    field.pass();
    for (Projectile *projectile : kit::all<Projectile>())
      if (projectile->getId() > lastSeen) {
        lastSeen = projectile->getId();
        shots.push_back(field.step);
      }
  }
  EXPECT_EQ(shots, c.shots);
}

// The last step counts as well: the beam fires every 11 steps, and 1 + 4 * 11 is 45.
INSTANTIATE_TEST_SUITE_P(TowerKinds, Firing,
                         ::testing::Values(FiringCase{&GUN_TOWER, {1, 7, 13, 19, 25, 31, 37, 43}},
                                           FiringCase{&ROCKET_TOWER, {1, 22, 43}},
                                           FiringCase{&BEAM_TOWER, {1, 12, 23, 34, 45}}),
                         ByKindType());

// A shot of each kind, with its sound present or missing.
struct KindShot {
  const TowerKind *kind;
  bool soundMissing;
};

// Built from the table, so a kind added there gets both its tests without a change here.
std::vector<KindShot> kindShots() {
  std::vector<KindShot> shots;
  for (const TowerKind *kind : towerKinds())
    for (bool soundMissing : {false, true})
      shots.push_back({kind, soundMissing});
  return shots;
}

void PrintTo(const KindShot &c, std::ostream *os) {
  *os << c.kind->type << (c.soundMissing ? " without its sound" : "");
}

struct ByShot {
  std::string operator()(const ::testing::TestParamInfo<KindShot> &info) const {
    return std::string(info.param.kind->type) + (info.param.soundMissing ? "WithoutSound" : "");
  }
};

class EachKindsShot : public ::testing::TestWithParam<KindShot> {};

// The checks of Shot again, with the expected values taken from the kind's row instead of a list
// kept in this file. That covers each kind in the table but cannot tell whether the row itself
// holds the intended values.
TEST_P(EachKindsShot, IsItsRowsWordSoundAndProjectile) {
  const TowerKind &kind = *GetParam().kind;
  const bool soundMissing = GetParam().soundMissing;
  kit::Field field(soundMissing ? std::vector<std::string>{kind.sound.file}
                                : std::vector<std::string>{});
  const Vector at(20, 10);
  Tower *tower = kind.build(at);
  Enemy *enemy = new LightEnemy();
  enemy->setPosition(Vector(24, 12));

  zv::EventStep step(1);
  // The step goes to the world alone, so the projectile has not moved off the tower's place when
  // it is compared below.
  kit::world().onEvent(step);

  const std::vector<ScreenText *> words = kit::texts(kind.word);
  ASSERT_EQ(words.size(), 1u);
  EXPECT_EQ(words[0]->getPosition(), at + Vector(6, 0));
  const std::vector<Projectile *> projectiles = kit::all<Projectile>();
  ASSERT_EQ(projectiles.size(), 1u);
  EXPECT_EQ(projectiles[0]->getTarget(), enemy);
  EXPECT_EQ(projectiles[0]->getPosition(), at);
  EXPECT_EQ(projectiles[0]->getDamage(), tower->getDamage());
  ASSERT_NE(projectiles[0]->getSprite(), nullptr);
  EXPECT_EQ(projectiles[0]->getSprite()->getLabel(), kind.projectileSprite.label);
  const std::string word = kind.word;
  EXPECT_EQ(field.screen()
                    .rowOf(zv::DisplayManager::getInstance().getFrame(), 10)
                    .substr(23, word.size()) == word,
            kind.wordFlashes);
  // The warning names the sound by its label, while the field was told to leave it out by its
  // file.
  EXPECT_EQ(kit::countLines(std::string("WARN  RM::getSound() Could not get sounds with label ") +
                            kind.sound.label),
            soundMissing ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(TowerKinds, EachKindsShot, ::testing::ValuesIn(kindShots()), ByShot());

} // namespace

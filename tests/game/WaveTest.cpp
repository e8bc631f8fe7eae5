// The endless waves: what each one brings, when the next one starts, and how the road
// grows with them.

#include "GameTestKit.h"

#include "Enemy.h"
#include "Health.h"
#include "RemEnemiesView.h"
#include "Tower.h"
#include "WaveState.h"
#include "WaveView.h"
#include "Waves.h"
#include <zv/EventView.h>

#include <map>

namespace {

using zv::Vector;

// Reads the first wave view in the world. The vector's at() throws when there is none, so
// createWaveViews() or populateWorld() must have run before.
WaveView *waveView() {
  return kit::all<WaveView>().at(0);
}

// Puts the health at zero but leaves the removal to the world, at the end of a pass. A caller has
// to run a pass before the remaining count falls.
void destroyAllEnemies() {
  for (Enemy *enemy : kit::all<Enemy>())
    enemy->setHealth(0);
}

// ---- What a wave brings --------------------------------------------------------------

// Wave n brings n / 3 heavy (rounded down), n medium and 2 × n light enemies, in that
// order, and lasts n × 70 + 300 steps.
struct WaveCase {
  const char *name;
  int wave;
  int heavy;
  int medium;
  int light;
  int inAll;
  int timeLimit;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const WaveCase &c, std::ostream *os) {
  *os << c.name;
}

class WaveTable : public ::testing::TestWithParam<WaveCase> {};

TEST_P(WaveTable, BringsItsEnemiesHeavyFirstAndLastsItsTime) {
  const WaveCase &c = GetParam();
  kit::Field field;
  kit::layPath({{PATH_START, RIGHT_TO_RIGHT}}, Vector(0, 0));
  createWaveViews();
  // spawnWave() takes no argument: the wave number has to stand in the shared state before the
  // call.
  getWaveState().wave = c.wave;

  spawnWave();

  std::vector<std::string> kinds;
  for (Enemy *enemy : kit::all<Enemy>())
    kinds.push_back(enemy->getKindName());
  // For wave 3 this makes one Heavy, three Medium and six Light. Comparing whole vectors checks
  // the order as well as the numbers.
  std::vector<std::string> expected(static_cast<size_t>(c.heavy), "Heavy");
  expected.insert(expected.end(), static_cast<size_t>(c.medium), "Medium");
  expected.insert(expected.end(), static_cast<size_t>(c.light), "Light");
  EXPECT_EQ(kinds, expected);
  EXPECT_EQ(getWaveState().remaining, c.inAll);
  EXPECT_EQ(getWaveState().remainingView->getValue(), c.inAll);
  EXPECT_EQ(waveTimeLimit(c.wave), c.timeLimit);
}

// Waves 1 and 2 have no heavy enemy because 1 / 3 and 2 / 3 round down to 0; waves 3, 6, 9 and 12
// each gain one. Wave 12 gives 4 + 12 + 24 = 40 enemies and 12 × 70 + 300 = 1140 steps.
INSTANTIATE_TEST_SUITE_P(
    Waves, WaveTable,
    ::testing::Values(
        WaveCase{"Wave1", 1, 0, 1, 2, 3, 370}, WaveCase{"Wave2", 2, 0, 2, 4, 6, 440},
        WaveCase{"Wave3", 3, 1, 3, 6, 10, 510}, WaveCase{"Wave4", 4, 1, 4, 8, 13, 580},
        WaveCase{"Wave5", 5, 1, 5, 10, 16, 650}, WaveCase{"Wave6", 6, 2, 6, 12, 20, 720},
        WaveCase{"Wave7", 7, 2, 7, 14, 23, 790}, WaveCase{"Wave8", 8, 2, 8, 16, 26, 860},
        WaveCase{"Wave9", 9, 3, 9, 18, 30, 930}, WaveCase{"Wave10", 10, 3, 10, 20, 33, 1000},
        WaveCase{"Wave11", 11, 3, 11, 22, 36, 1070}, WaveCase{"Wave12", 12, 4, 12, 24, 40, 1140}),
    kit::ByName());

// An enemy that found the world full would stand outside it for ever: the wave makes
// only the enemies that fit, and counts only those.
TEST(WaveInAFullWorld, MakesAndCountsOnlyTheEnemiesThatFit) {
  kit::Field field;
  kit::layPath({{PATH_START, RIGHT_TO_RIGHT}}, Vector(0, 0));
  createWaveViews();
  // A count that isn't zero shows that a wave adds to what remains and doesn't overwrite it.
  getWaveState().remaining = 4;
  // Constructing an object is enough to put it in the world, which is what ends this loop, with
  // two places left.
  while (kit::world().getObjects().getCount() < zv::MAX_OBJECTS - 2) {
    auto *filler = new zv::Object();
    filler->setSolidness(zv::SPECTRAL);
    filler->setPosition(Vector(400, 400));
  }

  spawnWave(); // wave 1 would bring three

  const std::vector<Enemy *> enemies = kit::all<Enemy>();
  // Wave 1 has no heavy enemy, so the two places go to the medium one and the first light one; the
  // second light one is left out.
  ASSERT_EQ(enemies.size(), 2u);
  EXPECT_EQ(enemies[0]->getKindName(), "Medium");
  EXPECT_EQ(enemies[1]->getKindName(), "Light");
  EXPECT_EQ(getWaveState().remaining, 4 + 2);
  EXPECT_EQ(getWaveState().remainingView->getValue(), 6);
  EXPECT_TRUE(kit::world().getObjects().isFull());
}

// ---- When the next wave starts -------------------------------------------------------

class Play : public ::testing::Test {
protected:
  // The member field is constructed before this body runs, so the engine stands when the world is
  // populated. The calendar is fixed first, so whatever reads it finds the same value on each run.
  Play() {
    field.platform().setCalendarSeconds(12345);
    populateWorld();
  }
  // The number on the label, which can differ from the count of waves once an event has changed
  // it.
  int wave() { return waveView()->getValue(); }
  kit::Field field;
};

TEST_F(Play, TheFirstPassShowsWaveOneWhoseEnemiesSetOffAtTheSecond) {
  field.pass();

  EXPECT_TRUE(field.screen().shows("| Wave 1 |"));
  EXPECT_TRUE(field.screen().shows("| Enemies Remaining 3"));
  EXPECT_EQ(getWaveState().wave, 1);
  EXPECT_EQ(waveView()->getCountdown(), 370);
  // The map is ordered by address, so begin() below is an arbitrary enemy of the three.
  std::map<Enemy *, Vector> queued;
  for (Enemy *enemy : kit::all<Enemy>())
    queued[enemy] = enemy->getPosition();
  ASSERT_EQ(queued.size(), 3u);
  EXPECT_EQ(queued.begin()->second.y, 40);

  field.pass();

  for (const auto &entry : queued)
    EXPECT_NE(entry.first->getPosition(), entry.second);
}

TEST_F(Play, AClearedFieldStartsTheNextWaveAtTheFollowingStep) {
  field.passes(50);
  destroyAllEnemies();

  field.pass(); // the world deletes the three at the end of this pass
  EXPECT_EQ(wave(), 1);
  EXPECT_EQ(getWaveState().remaining, 0);

  // Wave 2 brings 2 medium and 4 light, with 2 × 70 + 300 = 440 steps.
  field.pass();
  EXPECT_EQ(wave(), 2);
  EXPECT_EQ(getWaveState().remaining, 6);
  EXPECT_EQ(waveView()->getCountdown(), 440);
  EXPECT_TRUE(field.screen().shows("| Wave 2 |"));
  EXPECT_TRUE(field.screen().shows("| Enemies Remaining 6"));
}

TEST_F(Play, WithNoEnemyGoneTheNextWaveComesWhenTheTimeIsUp) {
  // The first pass starts wave 1 with 370 steps on the countdown, so pass 370 still belongs to it
  // and pass 371 uses up the last step.
  field.passes(370);
  EXPECT_EQ(wave(), 1);
  ASSERT_EQ(getWaveState().remaining, 3);

  field.pass();

  EXPECT_EQ(wave(), 2);
  // The 3 left over from wave 1 plus the 6 of wave 2.
  EXPECT_EQ(getWaveState().remaining, 9);
  EXPECT_TRUE(field.screen().shows("| Enemies Remaining 9"));
}

TEST_F(Play, AWaveLabelShowsAnotherNumberButDoesNotCountAWave) {
  field.pass();
  // The event's value is added to the label: 1 + 5 = 6.
  kit::world().onEvent(zv::EventView("Wave", 5));
  EXPECT_EQ(wave(), 6);
  EXPECT_EQ(waveView()->getWaveCount(), 1);
  destroyAllEnemies();
  // One pass removes the enemies and the next starts the wave. The label then shows 2, not 7, as
  // it is set from the wave count.
  field.passes(2);
  EXPECT_EQ(wave(), 2);
}

// A road of one node: the enemies of the first wave are soon through it.
class ShortRoad : public ::testing::Test {
protected:
  ShortRoad() {
    kit::layPath({{PATH_START, RIGHT_TO_RIGHT}}, Vector(0, 0));
    health = new Health();
    health->setLabel("Health");
    health->setValue(START_HEALTH);
    createWaveViews();
  }
  kit::Field field;
  Health *health = nullptr;
};

TEST_F(ShortRoad, AnEnemyThatGetsThroughCountsAsGone) {
  field.pass();
  ASSERT_EQ(getWaveState().remaining, 3);
  // Starts at 1 for the pass already run. The bound of 370 keeps the loop inside wave 1's time,
  // since wave 2 would raise the remaining count again.
  int passes = 1;
  while (getWaveState().remaining > 0 && passes < 370) {
    field.pass();
    ++passes;
    // Each enemy that gets through costs one point of health: with one of the three remaining,
    // health is START_HEALTH - 2.
    EXPECT_EQ(health->getValue(), START_HEALTH - (3 - getWaveState().remaining));
    EXPECT_EQ(getWaveState().remainingView->getValue(), getWaveState().remaining);
    EXPECT_EQ(waveView()->getValue(), 1);
  }
  ASSERT_EQ(getWaveState().remaining, 0) << "the enemies never got through";

  field.pass();

  EXPECT_EQ(waveView()->getValue(), 2);
  EXPECT_EQ(health->getValue(), START_HEALTH - 3);
}

TEST_F(ShortRoad, EveryWaveAddsANodeToTheRoad) {
  size_t nodes = kit::chain().size();
  for (int wave = 1; wave <= 4; ++wave) {
    SCOPED_TRACE(::testing::Message() << "wave " << wave);
    // This pass starts the wave and adds its node; the pass after the enemies are destroyed clears
    // them away, so that the next round's first pass starts the next wave.
    field.pass();
    EXPECT_EQ(waveView()->getValue(), wave);
    EXPECT_EQ(kit::chain().size(), nodes + 1);
    nodes = kit::chain().size();
    destroyAllEnemies();
    field.pass();
  }
}

// The place ahead of the tail is taken by a tower for good: the road never grows, and
// the waves come all the same and walk the road there is.
TEST(StuckRoadWaves, ARoadThatCannotGrowDoesNotStopTheWaves) {
  kit::Field field;
  kit::layPath({{PATH_START, RIGHT_TO_RIGHT},
                {Vector(5, 40), RIGHT_TO_RIGHT},
                {Vector(10, 40), RIGHT_TO_RIGHT}},
               Vector(15, 40));
  // Stands exactly on the place given to layPath() as the one after the last node.
  new Tower(Vector(15, 40));
  createWaveViews();
  // Holds the node pointers, so the comparison below demands the very same nodes in the same
  // order.
  const std::vector<Path *> road = kit::chain();

  for (int wave = 1; wave <= 3; ++wave) {
    SCOPED_TRACE(::testing::Message() << "wave " << wave);
    field.pass();
    EXPECT_EQ(waveView()->getValue(), wave);
    // The earlier waves were destroyed, so this is one wave's number: for wave 3, 1 + 9 = 10.
    EXPECT_EQ(getWaveState().remaining, wave / 3 + 3 * wave);
    EXPECT_EQ(kit::chain(), road);
    std::map<Enemy *, Vector> before;
    for (Enemy *enemy : kit::all<Enemy>())
      before[enemy] = enemy->getPosition();
    field.pass();
    for (const auto &entry : before)
      EXPECT_NE(entry.first->getPosition(), entry.second);
    destroyAllEnemies();
    field.pass();
  }
}

} // namespace

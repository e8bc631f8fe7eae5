// A whole game through the program's own entry, played by a script pass by pass: start
// on the title, scroll down to the road, build a gun tower beside it, upgrade it, watch
// the rewards come in, and let the enemies through until the game is over.

#include "GameTestKit.h"

#include "Bank.h"
#include "Enemy.h"
#include "GunTower.h"
#include "Health.h"
#include "Reticle.h"
#include "WaveState.h"

#include <map>

namespace {

using zv::Vector;

// The calendar time the game seeds its road with: everything below follows from it.
const long long SEED = 1700000000;

const int TITLE_PASS = 1;       // P on the title screen
const int SCROLL_FROM = 2;      // W held from the first pass of play ...
const int SCROLL_UNTIL = 13;    // ... for 12 passes: the view's centre goes from row 46,
                                // where play begins with the road in view, to 40
const int BUILD_PASS = 58;      // pointer over a free place, 1 and the left button held
const int UPGRADE_PASS = 60;    // a click on the tower with no kind chosen
const int GIVE_UP_PASS = 40000; // Q, should the game never end

struct Record {
  int buildMoneyBefore = -1;
  int buildMoneyAfter = -1;
  int upgradeMoneyBefore = -1;
  int upgradeMoneyAfter = -1;
  int levelAfterUpgrade = -1;
  Vector towerAt;
  Vector builtAt;
  int rewardPasses = 0; // passes in which money came in for destroyed enemies
  int rewardsPaid = 0;
  int lastPass = 0;
  int lastWave = 0;
  int lastMoney = 0;
  bool gaveUp = false;
  std::vector<std::string> faults;
};

class Scenario : public ::testing::Test {
protected:
  Scenario() : engine(options()) { engine.platform().setCalendarSeconds(SEED); }
  static ZorvanEngine::Options options() {
    ZorvanEngine::Options o;
    o.startUp = false;
    return o;
  }

  Reticle *reticle() {
    const std::vector<Reticle *> found = kit::all<Reticle>();
    return found.empty() ? nullptr : found[0];
  }
  Health *health() { return kit::all<Health>().at(0); }

  // The screen cell nearest to the road's second node where a tower may be built.
  void choosePlace(int &placeX, int &placeY) {
    const Vector target = kit::chain().at(1)->getPosition();
    const Vector corner = kit::world().getView().corner;
    float best = 1e9f;
    for (int y = 3; y < 20; ++y) {
      for (int x = 2; x < 62; ++x) {
        const Vector at = zv::InputManager::pixelsToCells(pixelX(static_cast<float>(x)),
                                                          pixelY(static_cast<float>(y))) +
                          corner;
        const zv::Box box = zv::getWorldBox(reticle(), at);
        const float distance = (at - target).getLength();
        if (distance < best && reticle()->isPlaceFree(box)) {
          best = distance;
          placeX = x;
          placeY = y;
        }
      }
    }
  }

  // What the player sees between two passes: money, health and the enemies alive.
  struct Snapshot {
    int money = 0;
    int health = 0;
    std::map<int, int> rewards; // of the enemies alive, by id
  };
  Snapshot look() {
    Snapshot now;
    now.money = Bank::getInstance().getValue();
    now.health = health()->getValue();
    for (Enemy *enemy : kit::all<Enemy>())
      now.rewards[enemy->getId()] = enemy->getReward();
    return now;
  }

  // Money changes only by the rewards of the enemies that were destroyed in the pass;
  // those that got through cost health and pay nothing.
  void checkRewards(const Snapshot &before, const Snapshot &now, int pass) {
    int gone = 0, goneRewards = 0;
    for (const auto &entry : before.rewards) {
      if (now.rewards.count(entry.first) == 0) {
        ++gone;
        goneRewards += entry.second;
      }
    }
    const int through = before.health - now.health;
    const int earned = now.money - before.money;
    if (earned > 0) {
      ++record.rewardPasses;
      record.rewardsPaid += earned;
    }
    bool fine = true;
    if (through == 0)
      fine = earned == goneRewards;
    else if (through == gone)
      fine = earned == 0;
    else
      fine = earned >= 0 && earned <= goneRewards;
    if (!fine)
      record.faults.push_back("pass " + std::to_string(pass) + ": " + std::to_string(gone) +
                              " gone, " + std::to_string(through) + " through, earned " +
                              std::to_string(earned));
  }

  void play(int pass) {
    zv::ScriptedInput &input = engine.input();
    if (pass == TITLE_PASS) {
      input.queueKeyPress(zv::P);
      return;
    }
    const Snapshot now = look();
    if (pass > SCROLL_FROM && pass != BUILD_PASS + 1 && pass != UPGRADE_PASS + 1)
      checkRewards(previous, now, pass - 1);
    previous = now;
    record.lastPass = pass - 1;
    record.lastWave = getWaveState().wave;
    record.lastMoney = now.money;

    if (pass == SCROLL_FROM)
      input.holdKey(zv::W);
    if (pass == SCROLL_UNTIL + 1)
      input.releaseKey(zv::W);
    if (pass == BUILD_PASS) {
      choosePlace(cellX, cellY);
      input.queuePointerMove(pixelX(static_cast<float>(cellX)), pixelY(static_cast<float>(cellY)));
      input.holdKey(zv::NUM1);
      input.holdButton(zv::LEFT);
      record.buildMoneyBefore = now.money;
      record.builtAt = zv::InputManager::pixelsToCells(pixelX(static_cast<float>(cellX)),
                                                       pixelY(static_cast<float>(cellY))) +
                       kit::world().getView().corner;
    }
    if (pass == BUILD_PASS + 1) {
      input.releaseKey(zv::NUM1);
      input.releaseButton(zv::LEFT);
      record.buildMoneyAfter = now.money;
      const std::vector<GunTower *> towers = kit::all<GunTower>();
      if (towers.size() == 1)
        record.towerAt = towers[0]->getPosition();
    }
    if (pass == UPGRADE_PASS) {
      record.upgradeMoneyBefore = now.money;
      input.queueButtonPress(zv::LEFT, pixelX(static_cast<float>(cellX)),
                             pixelY(static_cast<float>(cellY)));
    }
    if (pass == UPGRADE_PASS + 1) {
      record.upgradeMoneyAfter = now.money;
      const std::vector<GunTower *> towers = kit::all<GunTower>();
      if (towers.size() == 1)
        record.levelAfterUpgrade = towers[0]->getLevel();
    }
    if (pass == GIVE_UP_PASS) {
      record.gaveUp = true;
      zv::GameManager::getInstance().setGameOver(true);
    }
  }

  ZorvanEngine engine;
  Record record;
  Snapshot previous;
  int cellX = -1;
  int cellY = -1;
};

TEST_F(Scenario, AWholeGameFromTheTitleToGameOver) {
  engine.input().setScript([&](int pass) { play(pass); });

  EXPECT_EQ(zorvanMain(engine.takeSettings()), 0);

  ASSERT_FALSE(record.gaveUp) << "the game never ended";
  // The tower: built where the reticle stood, for 80, then upgraded for 120.
  EXPECT_EQ(record.towerAt, record.builtAt);
  EXPECT_EQ(record.buildMoneyAfter, record.buildMoneyBefore - 80);
  EXPECT_EQ(record.upgradeMoneyAfter, record.upgradeMoneyBefore - 120);
  EXPECT_EQ(record.levelAfterUpgrade, 1);
  // Money came in by rewards alone, and some enemies were destroyed.
  EXPECT_TRUE(record.faults.empty()) << ::testing::PrintToString(record.faults);
  EXPECT_GT(record.rewardPasses, 0);
  // The last frame shows the end in the middle of the view, and is held for 3 seconds.
  EXPECT_EQ(kit::shownAt(engine.surface(), 28, 12, 9), "Game Over");
  EXPECT_TRUE(engine.surface().shows("| Health 0 |"));
  EXPECT_EQ(engine.platform().getSleeps().back(), 3000);

  // With this seed the game always runs the same way: one pass on the title, then the
  // third wave's enemies take the last health at the 872nd pass of play. Another seed
  // lays another road, and these figures change with it.
  EXPECT_EQ(engine.input().getPasses(), 873);
  EXPECT_EQ(record.lastWave, 3);
  EXPECT_EQ(record.rewardsPaid, 45);
  EXPECT_EQ(record.lastMoney, 45);
}

} // namespace

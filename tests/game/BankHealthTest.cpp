// The player's money and health: income, spending, the end of the game when health is
// gone, and the one bank that the world owns.

#include "GameTestKit.h"

#include "Bank.h"
#include "GunTower.h"
#include "Health.h"
#include "LightEnemy.h"
#include "Reticle.h"
#include "ScreenRules.h"
#include "WaveState.h"
#include <zv/EventKeyboard.h>
#include <zv/EventMouse.h>
#include <zv/EventView.h>

namespace {

using zv::Vector;

// ---- Money ---------------------------------------------------------------------------

TEST(Money, StartsAtTwoHundredAtTheBottomRight) {
  kit::Field field;
  Bank &bank = Bank::getInstance();
  EXPECT_EQ(&Bank::getInstance(), &bank);
  EXPECT_EQ(bank.getLabel(), "Money");
  EXPECT_EQ(bank.getValue(), START_MONEY);
  EXPECT_EQ(bank.getColor(), zv::YELLOW);
  EXPECT_EQ(bank.getLocation(), zv::BOTTOM_RIGHT);
  EXPECT_FLOAT_EQ(bank.getIncome(), 0);
  EXPECT_TRUE(kit::inWorld(&bank));
  field.show();
  // Its lower edge on the row above the window's last, which shows only the top of its
  // characters.
  EXPECT_EQ(kit::shownAt(field.screen(), 47, 21, 13), "| Money 200 |");
  EXPECT_EQ(kit::shownAt(field.screen(), 47, 22, 13), "+-----------+");
  EXPECT_EQ(kit::shownAt(field.screen(), 47, 23, 13), std::string(13, ' '));
}

// Games played before the box moved up replay with it where it stood then.
TEST(Money, StandsOnTheSecondRowFromTheBottomUnderTheOldScreenRules) {
  kit::Field field;
  screenRules().roadInSight = false;
  Bank &bank = Bank::getInstance();
  field.show();
  EXPECT_EQ(bank.getPosition(), Vector(64 * 5 / 6.0f, 22));
  EXPECT_EQ(kit::shownAt(field.screen(), 47, 22, 13), "| Money 200 |");
  screenRules().roadInSight = true;
}

struct IncomeCase {
  const char *name;
  float income;
  int money;
  int stepCount;
  int expected;
};

void PrintTo(const IncomeCase &c, std::ostream *os) {
  *os << c.name;
}

class Income : public ::testing::TestWithParam<IncomeCase> {};

TEST_P(Income, IsAddedAtEveryThirtiethStepAndTruncated) {
  const IncomeCase &c = GetParam();
  kit::Field field;
  Bank &bank = Bank::getInstance();
  bank.setIncome(c.income);
  bank.setValue(c.money);

  EXPECT_EQ(bank.eventHandler(zv::EventStep(c.stepCount)), 1);

  EXPECT_EQ(bank.getValue(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Money, Income,
                         ::testing::Values(IncomeCase{"NoneAtStep30", 0, 200, 30, 200},
                                           IncomeCase{"NoneAtStep60", 0, 200, 60, 200},
                                           IncomeCase{"SomeAtStep30", 2.5f, 200, 30, 202},
                                           IncomeCase{"SomeAtStep60", 2.5f, 200, 60, 202},
                                           IncomeCase{"SomeAtStep90", 2.5f, 200, 90, 202},
                                           IncomeCase{"NothingAtStep29", 2.5f, 200, 29, 200},
                                           IncomeCase{"NothingAtStep31", 2.5f, 200, 31, 200},
                                           IncomeCase{"NothingAtStep1", 2.5f, 200, 1, 200},
                                           IncomeCase{"LossTruncatedUp", -1.5f, 200, 30, 198},
                                           IncomeCase{"LossTowardZero", -1.5f, 1, 30, 0},
                                           IncomeCase{"LossBelowZero", -2.5f, 1, 30, -1}),
                         kit::ByName());

TEST(Money, IncomeAccruesOverTheGameLoop) {
  kit::Field field;
  Bank &bank = Bank::getInstance();
  bank.setIncome(5);
  field.passes(89);
  EXPECT_EQ(bank.getValue(), START_MONEY + 10);
  field.pass();
  EXPECT_EQ(bank.getValue(), START_MONEY + 15);
}

TEST(Money, TakesMoneyEventsAndIgnoresOtherEvents) {
  kit::Field field;
  Bank &bank = Bank::getInstance();
  EXPECT_EQ(bank.eventHandler(zv::EventView("Money", 25)), 1);
  EXPECT_EQ(bank.eventHandler(zv::EventView("Health", -1)), 1);
  EXPECT_EQ(bank.eventHandler(zv::EventKeyboard(zv::A, zv::KEY_PRESSED)), 0);
  EXPECT_EQ(bank.getValue(), START_MONEY + 25);
}

// Every spender checks first, so the money never goes below 0.
TEST(Money, SpendingNeverTakesItBelowZero) {
  kit::Field field;
  Bank &bank = Bank::getInstance();
  auto *reticle = new Reticle();
  std::vector<int> seen;
  for (float x : {10.0f, 20.0f, 30.0f, 40.0f}) {
    reticle->setPosition(Vector(x, 10));
    reticle->handleKeyboard(zv::EventKeyboard(zv::NUM1, zv::KEY_PRESSED));
    reticle->handleMouse(zv::EventMouse(zv::PRESSED, zv::LEFT, Vector(x, 10)));
    seen.push_back(bank.getValue());
  }
  EXPECT_EQ(seen, (std::vector<int>{120, 40, 40, 40}));
  for (Tower *tower : kit::all<Tower>())
    EXPECT_EQ(tower->upgrade(), 1);
  EXPECT_EQ(bank.getValue(), 40);
}

// The world owns the bank: its shut-down deletes it, and the next call makes a new one.
TEST(Money, TheWorldOwnsTheOneBank) {
  kit::Field field;
  Bank::getInstance().setValue(999);
  const int before = kit::world().getObjects().getCount();
  Bank::getInstance();
  EXPECT_EQ(kit::world().getObjects().getCount(), before);

  kit::world().shutDown();
  kit::world().startUp();

  EXPECT_EQ(Bank::getInstance().getValue(), START_MONEY);
  EXPECT_TRUE(kit::inWorld(&Bank::getInstance()));
}

// ---- Health --------------------------------------------------------------------------

class HealthField : public ::testing::Test {
protected:
  HealthField() {
    health = new Health();
    health->setLocation(zv::TOP_LEFT);
    health->setLabel("Health");
    health->setColor(zv::RED);
    health->setValue(START_HEALTH);
    zv::GameManager::getInstance().setGameOver(false);
  }
  bool gameOver() { return zv::GameManager::getInstance().getGameOver(); }
  kit::Field field;
  Health *health = nullptr;
};

struct LossCase {
  const char *name;
  int health;
  int loss;
  bool over;
};

void PrintTo(const LossCase &c, std::ostream *os) {
  *os << c.name;
}

class HealthLoss : public HealthField, public ::testing::WithParamInterface<LossCase> {};

TEST_P(HealthLoss, EndsTheGameWhenNoneIsLeft) {
  const LossCase &c = GetParam();
  health->setValue(c.health);

  EXPECT_EQ(health->eventHandler(zv::EventView("Health", -c.loss)), 0);

  EXPECT_EQ(health->getValue(), c.health - c.loss);
  EXPECT_EQ(gameOver(), c.over);
  const std::vector<ScreenText *> shown = kit::texts("Game Over");
  ASSERT_EQ(shown.size(), c.over ? 1u : 0u);
  if (!c.over)
    return;
  EXPECT_EQ(shown[0]->getPosition(), Vector(32, 12));
  EXPECT_EQ(shown[0]->getLifetime(), GAME_OVER_LIFETIME);
  EXPECT_EQ(shown[0]->getColor(), zv::YELLOW);
  field.show();
  EXPECT_EQ(kit::shownAt(field.screen(), 28, 12, 9), "Game Over");
  EXPECT_EQ(field.screen().cell(28, 12).color, zv::YELLOW);
}

INSTANTIATE_TEST_SUITE_P(Health, HealthLoss,
                         ::testing::Values(LossCase{"ToExactlyZero", 1, 1, true},
                                           LossCase{"BelowZero", 1, 3, true},
                                           LossCase{"ToOne", 2, 1, false},
                                           LossCase{"FromTheStart", START_HEALTH, 1, false}),
                         kit::ByName());

// The text stands at the centre of the view as it is, in world coordinates.
TEST_F(HealthField, GameOverStandsAtTheCentreOfTheScrolledView) {
  kit::world().setViewPosition(Vector(250, 250));
  health->setValue(1);
  kit::world().onEvent(zv::EventView("Health", -1));
  const std::vector<ScreenText *> shown = kit::texts("Game Over");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->getPosition(), Vector(250, 250));
  field.show();
  EXPECT_EQ(kit::shownAt(field.screen(), 28, 12, 9), "Game Over");
}

// Once health is gone every view event, whatever its label, makes the text again.
TEST_F(HealthField, EveryLaterViewEventEndsTheGameAgain) {
  health->setValue(0);
  kit::world().onEvent(zv::EventView("Health", -1));
  zv::GameManager::getInstance().setGameOver(false);

  kit::world().onEvent(zv::EventView("Money", 10));

  EXPECT_TRUE(gameOver());
  const std::vector<ScreenText *> shown = kit::texts("Game Over");
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1]->getPosition(), shown[0]->getPosition());
  EXPECT_EQ(health->getValue(), -1);
  EXPECT_EQ(health->eventHandler(zv::EventStep(1)), 0); // other events leave it alone
  EXPECT_EQ(kit::texts("Game Over").size(), 2u);
}

// The pass in which health runs out still draws its frame, with the text in it, and the
// loop ends after it.
TEST_F(HealthField, TheLastFrameShowsGameOver) {
  health->setValue(1);
  field.input().setScript([&](int pass) {
    kit::stopRunaway(pass);
    if (pass == 5)
      kit::world().onEvent(zv::EventView("Health", -1));
  });

  zv::GameManager::getInstance().run();

  EXPECT_EQ(field.input().getPasses(), 5);
  EXPECT_EQ(kit::shownAt(field.screen(), 28, 12, 9), "Game Over");
  EXPECT_EQ(kit::shownAt(field.screen(), 4, 1, 12), "| Health 0 |");
}

// Under "Game Over", for the three seconds before the program ends: the waves before the
// one that broke through, the enemies the towers destroyed (not those that got through)
// and the towers the player built.
TEST_F(HealthField, TheLastFrameSumsUpTheGame) {
  getWaveState().wave = 7;
  for (int i = 0; i < 3; ++i)
    (new LightEnemy())->setHealth(0);
  new LightEnemy(); // still walking when the game ends
  Reticle *reticle = new Reticle();
  reticle->setPosition(Vector(30, 8));
  reticle->handleKeyboard(zv::EventKeyboard(zv::NUM1, zv::KEY_PRESSED));
  reticle->handleMouse(zv::EventMouse(zv::PRESSED, zv::LEFT, Vector(30, 8)));
  ASSERT_EQ(kit::all<GunTower>().size(), 1u);
  health->setValue(1);

  kit::world().onEvent(zv::EventView("Health", -1));
  field.show();

  const std::string summary = "Waves held: 6   Enemies destroyed: 3   Towers built: 1";
  const std::vector<ScreenText *> shown = kit::texts(summary);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->getPosition(), kit::texts("Game Over").at(0)->getPosition() + Vector(0, 2));
  EXPECT_EQ(
      kit::shownAt(field.screen(), 32 - static_cast<int>(summary.size() / 2), 14, summary.size()),
      summary);
}

} // namespace

// Money beyond what a float holds exactly is not rounded away by a zero income.
TEST(BankIncome, LargeSumsStayExactWithNoIncome) {
  kit::Field field;
  Bank &bank = Bank::getInstance();
  bank.setValue(16777217);
  bank.eventHandler(zv::EventStep(30));
  EXPECT_EQ(bank.getValue(), 16777217);
}

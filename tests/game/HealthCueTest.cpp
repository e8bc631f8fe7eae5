// What the player sees and hears of their health: the box flashes and the warning sound
// plays when an enemy gets through, the box stays in its warning colour at 3 or less, and
// without the sound's file the game plays on in silence.

#include "GameTestKit.h"

#include "Health.h"
#include "LightEnemy.h"
#include <zv/EventView.h>

#include <string>
#include <vector>

namespace {

const char BREACH_FILE[] = "sounds/Breach.wav";

// The player's health at the top left of the 64 x 24 view, as play begins it.
class HealthBox : public ::testing::Test {
protected:
  explicit HealthBox(const std::vector<std::string> &missing = {}) : field(missing) {
    health = new Health();
    health->setLocation(zv::TOP_LEFT);
    health->setLabel("Health");
    health->setColor(zv::RED);
    health->setValue(START_HEALTH);
  }
  // The colours of the 'H' of "| Health 10 |" and of the box's top left corner, frame
  // after frame.
  std::vector<zv::Color> colours(int frames) {
    std::vector<zv::Color> seen;
    for (int i = 0; i < frames; ++i) {
      field.show();
      EXPECT_EQ(field.screen().cell(4, 0).color, field.screen().cell(6, 1).color);
      seen.push_back(field.screen().cell(6, 1).color);
    }
    return seen;
  }
  // Lays a short road and sends a light enemy along it, a step from its end.
  void enemyNearTheEnd() {
    kit::layPath({{zv::Vector(20, 12), RIGHT_TO_RIGHT}}, zv::Vector(25, 12));
    Enemy *enemy = new LightEnemy();
    enemy->setPosition(zv::Vector(24.9f, 12));
  }

  kit::Field field;
  Health *health = nullptr;
};

// Four frames white, four in the box's colour, three times over, then the box's colour.
std::vector<zv::Color> flashed(zv::Color own) {
  std::vector<zv::Color> expected(30, own);
  for (int i = 0; i < 24; ++i)
    if (i / 4 % 2 == 0)
      expected[static_cast<size_t>(i)] = zv::WHITE;
  return expected;
}

TEST_F(HealthBox, FlashesWhiteWhenHealthIsLost) {
  EXPECT_EQ(colours(2), std::vector<zv::Color>(2, zv::RED));
  kit::world().onEvent(zv::EventView("Health", -1));
  ASSERT_TRUE(field.screen().shows("| Health 10 |"));
  EXPECT_EQ(colours(30), flashed(zv::RED));
  EXPECT_TRUE(field.screen().shows("| Health 9 |"));
  // A second loss in the middle of a flash starts it again.
  colours(10);
  kit::world().onEvent(zv::EventView("Health", -1));
  EXPECT_EQ(colours(30), flashed(zv::RED));
}

TEST_F(HealthBox, AnEventThatTakesNothingDoesNotFlash) {
  kit::world().onEvent(zv::EventView("Money", 25));
  kit::world().onEvent(zv::EventView("Health", 0));
  EXPECT_EQ(colours(5), std::vector<zv::Color>(5, zv::RED));
  EXPECT_TRUE(field.engine.sound().getEntries().empty());
}

// The warning colour holds from 3 down, and the flash of a loss alternates with it.
TEST_F(HealthBox, StaysInTheWarningColourAtThreeOrLess) {
  const struct {
    int health;
    zv::Color shown;
  } cases[] = {{10, zv::RED}, {4, zv::RED}, {3, zv::MAGENTA}, {1, zv::MAGENTA}};
  for (const auto &c : cases) {
    health->setValue(c.health);
    EXPECT_EQ(colours(1), std::vector<zv::Color>{c.shown}) << c.health;
  }
  health->setValue(4);
  kit::world().onEvent(zv::EventView("Health", -1));
  EXPECT_EQ(colours(30), flashed(zv::MAGENTA));
  EXPECT_EQ(health->getColor(), zv::RED); // its own colour stays
}

TEST_F(HealthBox, AnEnemyThroughIsHeardInThatPass) {
  enemyNearTheEnd();
  field.passes(3);
  EXPECT_EQ(health->getValue(), 9);
  EXPECT_EQ(field.engine.sound().stepsPlayed(BREACH_FILE), std::vector<int>{1});
  EXPECT_EQ(field.engine.sound().getEntries().size(), 1u);
  EXPECT_EQ(field.screen().cell(6, 1).color, zv::WHITE);
}

class HealthBoxWithoutSound : public HealthBox {
protected:
  HealthBoxWithoutSound() : HealthBox({BREACH_FILE}) {}
};

// As a tower without its sound: the file's failed load is logged at start-up, and each
// loss asks for the sound in vain; the flash and the loss are as ever.
TEST_F(HealthBoxWithoutSound, FlashesInSilence) {
  EXPECT_EQ(field.loadResult, 0);
  EXPECT_EQ(kit::countLines("Error  Sound::loadSound() Could not load sound from file: "
                            "sounds/Breach.wav: No such file or directory"),
            1);
  enemyNearTheEnd();
  field.passes(3);
  EXPECT_EQ(health->getValue(), 9);
  EXPECT_EQ(field.screen().cell(6, 1).color, zv::WHITE);
  EXPECT_TRUE(field.engine.sound().stepsPlayed(BREACH_FILE).empty());
  EXPECT_EQ(kit::countLines("WARN  RM::getSound() Could not get sounds with label breach"), 1);
}

} // namespace

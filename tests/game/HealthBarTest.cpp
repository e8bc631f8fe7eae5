// The bar under every enemy: a cell for each third of its starting health left, rounded
// up, green when whole, yellow down to a third, red below; drawn under the picture of
// each kind, and nothing but a drawing.

#include "GameTestKit.h"

#include "HealthBar.h"
#include "HeavyEnemy.h"
#include "LightEnemy.h"
#include "MediumEnemy.h"
#include "WaveState.h"

#include <string>

namespace {

struct Step {
  int health, start;
  const char *cells;
  zv::Color color;
};

// A light enemy of wave 1 starts with 14: thirds at 14 / 3 and 28 / 3.
const Step STEPS[] = {
    {14, 14, "---", zv::GREEN},
    {10, 14, "---", zv::GREEN},
    {9, 14, "--.", zv::YELLOW},
    {5, 14, "--.", zv::YELLOW},
    {4, 14, "-..", zv::RED},
    {1, 14, "-..", zv::RED},
    {0, 14, "...", zv::RED},
    {-3, 14, "...", zv::RED},
    {20, 14, "---", zv::GREEN},
    {1, 2147483647, "-..", zv::RED},
    {2147483647, 2147483647, "---", zv::GREEN},
};

TEST(HealthBar, StepsDownAThirdAtATime) {
  for (const Step &s : STEPS) {
    const HealthBarLook look = healthBarLook(s.health, s.start);
    EXPECT_EQ(look.cells, s.cells) << s.health << " of " << s.start;
    EXPECT_EQ(look.color, s.color) << s.health << " of " << s.start;
  }
}

// Each kind at wave 1, hit down to this health, shows its bar on the row under its
// picture; the picture and the box it collides with are those of its sprite.
TEST(HealthBar, StandsUnderEachKindsPicture) {
  kit::Field field;
  getWaveState().wave = 1;
  Enemy *light = new LightEnemy();
  light->setPosition(zv::Vector(10, 10));
  light->setHealth(7); // of 14
  Enemy *medium = new MediumEnemy();
  medium->setPosition(zv::Vector(20, 10));
  Enemy *heavy = new HeavyEnemy();
  heavy->setPosition(zv::Vector(30, 10));
  heavy->setHealth(20); // of 96
  field.show();

  zv::MemorySurface &screen = field.screen();
  EXPECT_EQ(kit::shownAt(screen, 10, 10, 1), "o");
  EXPECT_EQ(kit::shownAt(screen, 9, 11, 3), "--.");
  EXPECT_EQ(screen.cell(9, 11).color, zv::YELLOW);
  EXPECT_EQ(kit::shownAt(screen, 19, 10, 3), "<O>");
  EXPECT_EQ(kit::shownAt(screen, 19, 11, 3), "---");
  EXPECT_EQ(screen.cell(19, 11).color, zv::GREEN);
  EXPECT_EQ(kit::shownAt(screen, 29, 9, 3), "[#]");
  EXPECT_EQ(kit::shownAt(screen, 29, 10, 3), "o-o");
  EXPECT_EQ(kit::shownAt(screen, 29, 11, 3), "-..");
  EXPECT_EQ(screen.cell(29, 11).color, zv::RED);
  EXPECT_EQ(medium->getStartHealth(), 38);

  const zv::Box box = heavy->getBox();
  EXPECT_FLOAT_EQ(box.corner.x, -1.5f);
  EXPECT_FLOAT_EQ(box.corner.y, -1);
  EXPECT_FLOAT_EQ(box.farCorner.x, 1.5f);
  EXPECT_FLOAT_EQ(box.farCorner.y, 1);
}

// The bar follows the hits: a light enemy of wave 4 (37) under projectiles of 10.
TEST(HealthBar, FollowsTheHits) {
  kit::Field field;
  getWaveState().wave = 4;
  Enemy *light = new LightEnemy();
  light->setPosition(zv::Vector(10, 10));
  const char *shown[] = {"---", "---", "--.", "-.."}; // 37, 27, 17, 7 left
  for (const char *cells : shown) {
    field.show();
    EXPECT_EQ(kit::shownAt(field.screen(), 9, 11, 3), cells) << light->getHealth();
    light->setHealth(light->getHealth() - 10);
  }
  EXPECT_EQ(light->getStartHealth(), 37);
}

} // namespace

// A tower's shot is heard: each kind's sound plays in the very pass the tower fires, once
// a shot, and never without one.

#include "GameTestKit.h"

#include "Enemy.h"
#include "LightEnemy.h"
#include "Projectile.h"
#include "Tower.h"
#include "TowerKind.h"

#include <set>
#include <string>
#include <vector>

namespace {

class TowerSound : public ::testing::TestWithParam<int> {
protected:
  // The passes in which a projectile of a new shot appeared, over so many passes.
  std::vector<int> passesWithNewShots(int passes) {
    std::set<int> seen;
    std::vector<int> shots;
    for (int i = 0; i < passes; ++i) {
      field.pass();
      bool fired = false;
      for (Projectile *projectile : kit::all<Projectile>())
        fired = seen.insert(projectile->getId()).second || fired;
      if (fired)
        shots.push_back(field.step);
    }
    return shots;
  }

  kit::Field field;
};

TEST_P(TowerSound, PlaysInThePassTheTowerFires) {
  const TowerKind &kind = *TOWER_KINDS[GetParam()];
  kind.build(zv::Vector(100, 100));
  Enemy *enemy = new LightEnemy();
  enemy->setHealth(1000000);
  enemy->setPosition(zv::Vector(104, 100));

  const std::vector<int> shots = passesWithNewShots(60);
  ASSERT_GE(shots.size(), 2u) << kind.type;
  EXPECT_EQ(shots[0], 1) << kind.type; // ready at once
  EXPECT_EQ(field.engine.sound().stepsPlayed(kind.sound.file), shots) << kind.type;
  // Nothing else is heard: no other kind's sound, and no stop.
  EXPECT_EQ(field.engine.sound().getEntries().size(), shots.size()) << kind.type;
}

INSTANTIATE_TEST_SUITE_P(Tower, TowerSound, ::testing::Range(0, TOWER_KIND_COUNT),
                         [](const ::testing::TestParamInfo<int> &kind) {
                           return std::string(TOWER_KINDS[kind.param]->type);
                         });

} // namespace

#include "Field.h"
#include "Strategy.h"

#include "GunTower.h"
#include "RocketTower.h"
#include "Tower.h"
#include "TowerKind.h"
#include <zv/Random.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

float distance(zv::Vector a, zv::Vector b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

zv::Vector entrance() {
  const std::vector<zv::Vector> nodes = field::road();
  return nodes.empty() ? zv::Vector() : nodes.front();
}

// The free place nearest to a point, no farther than the reach.
bool nearestFree(zv::Vector to, float reach, zv::Vector &found) {
  float best = reach;
  bool any = false;
  for (zv::Vector place : field::placesAlongRoad())
    if (distance(place, to) <= best && field::isFree(place)) {
      best = distance(place, to);
      found = place;
      any = true;
    }
  return any;
}

// The tower whose next level costs least, of those below the level; none without one.
const Tower *cheapestLevel(int below = std::numeric_limits<int>::max()) {
  const Tower *cheapest = nullptr;
  for (const Tower *tower : field::towers())
    if (tower->getLevel() < below &&
        (!cheapest || field::nextLevelPrice(*tower) < field::nextLevelPrice(*cheapest)))
      cheapest = tower;
  return cheapest;
}

void upgradeIfAffordable(Hands &hands, const Tower *tower) {
  if (tower && field::money() >= field::nextLevelPrice(*tower))
    hands.upgrade(*tower);
}

// Gun towers on the free places nearest the road's entrance while money buys one; when
// the entrance has no room left, the lowest-priced level of one of them.
class GunsAtEntrance : public Strategy {
public:
  void decide(Hands &hands) override {
    zv::Vector place;
    if (field::money() >= GUN_TOWER.price && nearestFree(entrance(), 2 * GUN_TOWER.range, place)) {
      hands.build(GUN_TOWER, place);
      return;
    }
    upgradeIfAffordable(hands, cheapestLevel());
  }
};

// The first free place along the road at least the reach away from every tower; else,
// when asked, the free place farthest from them.
bool spreadPlace(float reach, bool orRoomiest, zv::Vector &found) {
  const std::vector<const Tower *> towers = field::towers();
  float roomiest = -1;
  for (zv::Vector place : field::placesAlongRoad()) {
    float room = INFINITY;
    for (const Tower *tower : towers)
      room = std::fmin(room, distance(place, tower->getPosition()));
    const bool enough = room >= reach;
    if ((enough || (orRoomiest && room > roomiest)) && field::isFree(place)) {
      found = place;
      roomiest = room;
      if (enough)
        return true;
    }
  }
  return roomiest >= 0;
}

// Rocket towers spread along the road, each a rocket's reach from the others; every one
// is brought to the second level before the next is built.
class SpreadRockets : public Strategy {
public:
  void decide(Hands &hands) override {
    if (const Tower *unfinished = cheapestLevel(LEVELS)) {
      upgradeIfAffordable(hands, unfinished);
      return;
    }
    zv::Vector place;
    if (field::money() >= ROCKET_TOWER.price && spreadPlace(ROCKET_TOWER.range, true, place))
      hands.build(ROCKET_TOWER, place);
  }

private:
  static const int LEVELS = 2;
};

// Gun towers spread along the road, each a gun's reach from the others, while the
// screen has room for one; then levels, the lowest-priced first.
class SpreadGuns : public Strategy {
public:
  void decide(Hands &hands) override {
    zv::Vector place;
    if (spreadPlace(GUN_TOWER.range, false, place)) {
      if (field::money() >= GUN_TOWER.price)
        hands.build(GUN_TOWER, place);
      return;
    }
    upgradeIfAffordable(hands, cheapestLevel());
  }
};

// One tower of every kind, in the kinds' order, near the entrance; then levels only,
// the lowest-priced first.
class OneOfEach : public Strategy {
public:
  void decide(Hands &hands) override {
    const size_t built = field::towers().size();
    if (built < static_cast<size_t>(TOWER_KIND_COUNT)) {
      const TowerKind &kind = *TOWER_KINDS[built];
      zv::Vector place;
      if (field::money() >= kind.price && nearestFree(entrance(), INFINITY, place))
        hands.build(kind, place);
      return;
    }
    upgradeIfAffordable(hands, cheapestLevel());
  }
};

// Makes up its mind at random, a tower of some kind at some free place beside the road
// or a level for some tower, and saves up for it.
class RandomBuilder : public Strategy {
public:
  explicit RandomBuilder(std::uint64_t seed) { random.seed(seed ^ OWN_SEQUENCE); }

  void decide(Hands &hands) override {
    const std::vector<const Tower *> towers = field::towers();
    if (!planned) {
      building = towers.empty() || random.below(2) == 0;
      kind = TOWER_KINDS[random.below(TOWER_KIND_COUNT)];
      if (!towers.empty())
        target = towers[random.below(static_cast<int>(towers.size()))];
      planned = true;
    }
    if (building) {
      if (field::money() < kind->price)
        return;
      std::vector<zv::Vector> free;
      for (zv::Vector place : field::placesAlongRoad())
        if (field::isFree(place))
          free.push_back(place);
      if (!free.empty())
        hands.build(*kind, free[random.below(static_cast<int>(free.size()))]);
      planned = false;
    } else if (field::money() >= field::nextLevelPrice(*target)) {
      hands.upgrade(*target);
      planned = false;
    }
  }

private:
  // Its own sequence, apart from the game's, though both come from one seed.
  static const std::uint64_t OWN_SEQUENCE = 0x6a09e667f3bcc909ULL;
  zv::Random random;
  bool planned = false;
  bool building = false;
  const TowerKind *kind = nullptr;
  const Tower *target = nullptr; // towers stand until the game ends
};

template <class Kind> std::unique_ptr<Strategy> make(std::uint64_t) {
  return std::make_unique<Kind>();
}

std::unique_ptr<Strategy> makeRandom(std::uint64_t seed) {
  return std::make_unique<RandomBuilder>(seed);
}

} // namespace

const StrategyKind STRATEGIES[] = {
    {"guns-at-entrance", "gun towers around the road's entrance, then their levels",
     make<GunsAtEntrance>},
    {"spread-rockets", "rocket towers spread along the road, each upgraded twice first",
     make<SpreadRockets>},
    {"spread-guns", "gun towers spread along the road while there is room, then levels",
     make<SpreadGuns>},
    {"one-of-each", "a gun, a rocket and a beam tower, then levels only", make<OneOfEach>},
    {"random", "towers of random kinds at random places, or random levels", makeRandom},
};
const int STRATEGY_COUNT = sizeof STRATEGIES / sizeof STRATEGIES[0];

const StrategyKind *findStrategy(const std::string &name) {
  for (const StrategyKind &kind : STRATEGIES)
    if (name == kind.name)
      return &kind;
  return nullptr;
}

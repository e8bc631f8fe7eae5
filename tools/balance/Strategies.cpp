#include "Field.h"
#include "Strategy.h"

#include "BeamTower.h"
#include "GunTower.h"
#include "RocketTower.h"
#include "Tower.h"
#include "TowerKind.h"
#include <zv/Random.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <utility>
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

// Rocket towers spread along the road, each a rocket's reach from the others (else where
// there is most room), one whenever the money buys it; levels only once no place is left.
class SpreadRockets : public Strategy {
public:
  void decide(Hands &hands) override {
    zv::Vector place;
    if (spreadPlace(ROCKET_TOWER.range, true, place)) {
      if (field::money() >= ROCKET_TOWER.price)
        hands.build(ROCKET_TOWER, place);
      return;
    }
    upgradeIfAffordable(hands, cheapestLevel());
  }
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

// The road's nodes within the reach of a place: how much of the road a tower there
// covers.
int roadCovered(zv::Vector place, float reach, const std::vector<zv::Vector> &road) {
  int covered = 0;
  for (zv::Vector node : road)
    covered += distance(place, node) <= reach ? 1 : 0;
  return covered;
}

// The health a tower's shots take per step, on a target always in range.
float firepower(int damage, int cooldown) {
  return static_cast<float>(damage) / static_cast<float>(cooldown + 1);
}

// The free place beside the road where a tower of this reach covers most of it, the
// nearest the entrance of those; false when there is none.
bool coveringPlace(float reach, zv::Vector &found) {
  const std::vector<zv::Vector> road = field::road();
  int most = -1;
  for (zv::Vector place : field::placesAlongRoad()) {
    const int covered = roadCovered(place, reach, road);
    if (covered > most && field::isFree(place)) {
      most = covered;
      found = place;
    }
  }
  return most >= 0;
}

// What a tower's next level adds: firepower times the road covered, after less before.
float levelGain(const Tower &tower) {
  const TowerKind &kind = *tower.getKind();
  const std::vector<zv::Vector> road = field::road();
  const int damage = tower.getDamage() + tower.getDamage() / 2;
  const int cooldown = std::max(1, tower.getCooldown() - kind.cooldownDecrease);
  const float range = tower.getRange() + kind.rangeIncrease;
  return firepower(damage, cooldown) *
             static_cast<float>(roadCovered(tower.getPosition(), range, road)) -
         firepower(tower.getDamage(), tower.getCooldown()) *
             static_cast<float>(roadCovered(tower.getPosition(), tower.getRange(), road));
}

// Of everything the money buys now, a tower of some kind where it covers most road or a
// level of some tower, the one that adds most firepower on the road per unit of money.
class Greedy : public Strategy {
public:
  void decide(Hands &hands) override {
    const std::vector<zv::Vector> road = field::road();
    float best = 0;
    const TowerKind *buildKind = nullptr;
    const Tower *levelOf = nullptr;
    zv::Vector buildAt;
    for (int i = 0; i < TOWER_KIND_COUNT; ++i) {
      const TowerKind &kind = *TOWER_KINDS[i];
      zv::Vector place;
      if (field::money() < kind.price || !coveringPlace(kind.range, place))
        continue;
      const float value = firepower(kind.damage, kind.cooldown) *
                          static_cast<float>(roadCovered(place, kind.range, road)) /
                          static_cast<float>(kind.price);
      if (value > best) {
        best = value;
        buildKind = &kind;
        buildAt = place;
      }
    }
    for (const Tower *tower : field::towers()) {
      const double price = field::nextLevelPrice(*tower);
      if (field::money() < price)
        continue;
      const float value = levelGain(*tower) / static_cast<float>(price);
      if (value > best) {
        best = value;
        levelOf = tower;
        buildKind = nullptr;
      }
    }
    if (levelOf)
      hands.upgrade(*levelOf);
    else if (buildKind)
      hands.build(*buildKind, buildAt);
  }
};

// A fixed order of things to buy, gone through again and again: a letter per thing, g,
// r or b for a gun, rocket or beam tower where it covers most road, u for the
// lowest-priced level. It saves up for each in turn; a tower with no place left for it
// is passed over, and once no tower of the order has a place, levels are bought.
class BuildOrder : public Strategy {
public:
  explicit BuildOrder(std::string steps) : order(std::move(steps)) {}

  void decide(Hands &hands) override {
    for (size_t tries = 0; tries < order.size(); ++tries) {
      const char step = order[next];
      if (step == 'u') {
        const Tower *tower = cheapestLevel();
        if (tower) {
          if (field::money() >= field::nextLevelPrice(*tower) && hands.upgrade(*tower))
            advance();
          return;
        }
      } else {
        const TowerKind &kind = step == 'g' ? GUN_TOWER : step == 'r' ? ROCKET_TOWER : BEAM_TOWER;
        zv::Vector place;
        if (coveringPlace(kind.range, place)) {
          if (field::money() >= kind.price && hands.build(kind, place))
            advance();
          return;
        }
      }
      advance();
    }
    // Nothing of the order has a place left: levels, the lowest-priced first.
    upgradeIfAffordable(hands, cheapestLevel());
  }

private:
  void advance() { next = (next + 1) % order.size(); }

  std::string order;
  size_t next = 0;
};

// Gun, rocket and beam towers in turn, each where it covers most road, one as soon as
// the money buys it; once no place is left, the lowest-priced level.
class Mixed : public BuildOrder {
public:
  Mixed() : BuildOrder("grb") {}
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
        target = towers[static_cast<std::size_t>(random.below(static_cast<int>(towers.size())))];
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
        hands.build(*kind,
                    free[static_cast<std::size_t>(random.below(static_cast<int>(free.size())))]);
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
    {"spread-rockets", "rocket towers spread along the road while there is room, then levels",
     make<SpreadRockets>},
    {"spread-guns", "gun towers spread along the road while there is room, then levels",
     make<SpreadGuns>},
    {"one-of-each", "a gun, a rocket and a beam tower, then levels only", make<OneOfEach>},
    {"random", "towers of random kinds at random places, or random levels", makeRandom},
    {"greedy", "whatever the money buys now that adds most firepower on the road per money",
     make<Greedy>},
    {"mixed", "a gun, a rocket and a beam tower in turn where they cover most road", make<Mixed>},
    {"best-order", "per seed, the best of every fixed build order (see --order-length)", nullptr},
};
const int STRATEGY_COUNT = sizeof STRATEGIES / sizeof STRATEGIES[0];

std::vector<std::string> buildOrders(int longest) {
  const std::string steps = "grbu";
  std::vector<std::string> orders;
  std::vector<std::string> shorter{""};
  for (int length = 1; length <= longest; ++length) {
    std::vector<std::string> longer;
    for (const std::string &order : shorter)
      for (char step : steps)
        if (!order.empty() || step != 'u') // a level before any tower is nothing
          longer.push_back(order + step);
    orders.insert(orders.end(), longer.begin(), longer.end());
    shorter = longer;
  }
  return orders;
}

std::unique_ptr<Strategy> makeBuildOrder(const std::string &order) {
  return std::make_unique<BuildOrder>(order);
}

const StrategyKind *findStrategy(const std::string &name) {
  for (const StrategyKind &kind : STRATEGIES)
    if (name == kind.name)
      return &kind;
  return nullptr;
}

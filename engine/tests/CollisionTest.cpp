// Moving with collisions: who is told of a collision, in what order, when a move is
// blocked, how a handler's change of solidness counts, and the event for leaving the
// world, once per exit.

#include <zv/EventCollision.h>
#include <zv/EventStep.h>
#include <zv/Object.h>
#include <zv/WorldManager.h>

#include "Journal.h"
#include <zv/testing/TestEngine.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace zv;

namespace {

// Writes down every event it gets: "name collision object1>object2 at x,y" or "name out".
class Body : public Object {
public:
  // The box is left as Object makes it, so tests that need another size call setBox afterwards. A
  // body is hard unless told otherwise, which is why two plain bodies block each other.
  explicit Body(std::string bodyName, Vector where, Solidness hardness = HARD)
      : name(std::move(bodyName)) {
    setPosition(where);
    setSolidness(hardness);
  }

  // Collision events are written with both objects and the position they carry. Other events are
  // written by type, apart from step events, which are left out so that tests calling
  // world.update() can compare the whole journal.
  int eventHandler(const Event &event) override {
    if (event.getType() == COLLISION_EVENT) {
      const auto &collision = static_cast<const EventCollision &>(event);
      journal.push_back(name + " collision " + nameOf(collision.getObject1()) + ">" +
                        nameOf(collision.getObject2()) + " at " + at(collision.getPosition()));
    } else if (event.getType() != STEP_EVENT) {
      // The first four characters of the type are cut off, which leaves "out" for the event of
      // leaving the world. A type shorter than four characters would make substr throw.
      journal.push_back(name + " " + event.getType().substr(4));
    }
    // The line is already in the journal when the reaction runs, so a reaction that changes the
    // body can't alter what was recorded. An empty std::function throws when called, hence the
    // test.
    if (react)
      react(event);
    return 0;
  }

  // The cast gives null for a null pointer and for an object that is not a Body, and both are
  // written as "?".
  static std::string nameOf(Object *object) {
    auto *body = dynamic_cast<Body *>(object);
    return body ? body->name : "?";
  }

  std::string name;
  // Optional extra behaviour for one test, run at the end of eventHandler.
  std::function<void(const Event &)> react;
};

class CollisionTest : public ::testing::Test {
protected:
  // The journal outlives a single test, so lines left by the previous one are dropped here. The
  // boundary is fixed because the tests for leaving the world calculate with its edge at 500.
  void SetUp() override {
    journal.clear();
    world.setBoundary(Box(Vector(0, 0), Vector(500, 500)));
  }

  // Members are built in the order they are declared, so the engine is in place before SetUp uses
  // the world.
  TestEngine engine;
  WorldManager &world = WorldManager::getInstance();
};

// One move of a 1 x 1 mover towards a 1 x 1 other: the boxes come to touch.
struct Pairing {
  // Solidness is kept as a plain int so that a table can also hold values outside the enum, such
  // as 7 or -1.
  int mover;
  // Set on the mover only; the other object keeps its default.
  bool noSoft;
  int other;
  bool told; // both sides get the event
  // A blocked move returns -1 and leaves the mover where it was; otherwise moveObject returns 0
  // and the mover is at its destination.
  bool blocked;
};

// Builds a fresh pair for each row, makes one move and checks the result, both positions and the
// journal. The mover goes from x = 8 to x = 10 while the other stands at 11. With boxes 1 wide,
// that leaves a gap of 2 before the move and a shared edge after it, and a shared edge counts as a
// hit.
void checkPairings(WorldManager &world, const std::vector<Pairing> &cases) {
  for (const Pairing &c : cases) {
    SCOPED_TRACE("mover " + std::to_string(c.mover) + (c.noSoft ? " noSoft" : "") + ", other " +
                 std::to_string(c.other));
    journal.clear();
    Body *mover = new Body("mover", Vector(8, 10), static_cast<Solidness>(c.mover));
    mover->setNoSoft(c.noSoft);
    Body *other = new Body("other", Vector(11, 10), static_cast<Solidness>(c.other));

    EXPECT_EQ(world.moveObject(mover, Vector(10, 10)), c.blocked ? -1 : 0);
    EXPECT_EQ(mover->getPosition(), c.blocked ? Vector(8, 10) : Vector(10, 10));
    EXPECT_EQ(other->getPosition(), Vector(11, 10));
    // The mover's handler runs before the other's, and both events name the mover first. The
    // position is the destination, 10,10, even when the move is blocked and the mover stays at
    // 8,10.
    if (c.told)
      EXPECT_EQ(journal, (std::vector<std::string>{"mover collision mover>other at 10,10",
                                                   "other collision mover>other at 10,10"}));
    else
      EXPECT_TRUE(journal.empty());
    // Both bodies must go before the next row, or its mover would also run into the ones left at
    // the same places.
    delete mover;
    delete other;
  }
}

const int hard = HARD, soft = SOFT, spectral = SPECTRAL;

// Three rules can be read from the table. Hard against hard blocks. A mover with noSoft set is
// also blocked by a soft object, whatever its own solidness, yet a soft one still passes a hard
// object. A spectral object on either side means no event and no block.
TEST_F(CollisionTest, SolidnessDecidesWhoIsToldAndWhoIsBlocked) {
  checkPairings(world, {
                           {hard, false, hard, true, true},
                           {hard, false, soft, true, false},
                           {hard, true, soft, true, true},
                           {hard, true, hard, true, true},
                           {soft, false, hard, true, false},
                           {soft, false, soft, true, false},
                           {soft, true, soft, true, true},
                           {soft, true, hard, true, false},
                           {hard, false, spectral, false, false},
                           {hard, true, spectral, false, false},
                           {spectral, false, hard, false, false},
                           {spectral, true, soft, false, false},
                           {spectral, false, spectral, false, false},
                       });
}

// Read as unsigned, -1 is the largest value there is, so it lies above SOFT just as 3 and 7 do. A
// signed comparison would put it below SOFT and let it collide.
TEST_F(CollisionTest, SolidnessAboveSoftComparedUnsignedActsAsSpectral) {
  checkPairings(world, {
                           {3, false, hard, false, false},
                           {hard, false, 3, false, false},
                           {7, false, hard, false, false},
                           {hard, true, 7, false, false},
                           {-1, false, hard, false, false},
                           {hard, true, -1, false, false},
                       });
}

// At 5.5,5 the mover overlaps both others, which stand at 6,5 and 6,5.5. With the hard one first
// in the list, the move is already lost when the soft one's turn comes, and the soft one must
// still be told.
TEST_F(CollisionTest, EveryObjectHitInOneMoveIsToldInListOrderEvenAfterTheBlock) {
  struct Case {
    const char *first;
    Solidness firstSolidness;
    const char *second;
    Solidness secondSolidness;
  };
  const std::vector<Case> cases = {{"soft", SOFT, "hard", HARD}, {"hard", HARD, "soft", SOFT}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.first);
    journal.clear();
    Body *mover = new Body("mover", Vector(5, 5));
    Body *first = new Body(c.first, Vector(6, 5), c.firstSolidness);
    Body *second = new Body(c.second, Vector(6, 5.5f), c.secondSolidness);
    EXPECT_EQ(world.moveObject(mover, Vector(5.5f, 5)), -1);
    EXPECT_EQ(mover->getPosition(), Vector(5, 5));
    // Events carry the place the mover tried to reach, not 5,5 where it remains.
    const std::string one = std::string("mover>") + c.first + " at 5.5,5";
    const std::string two = std::string("mover>") + c.second + " at 5.5,5";
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "mover collision " + one, std::string(c.first) + " collision " + one,
                           "mover collision " + two, std::string(c.second) + " collision " + two}));
    delete mover;
    delete first;
    delete second;
  }
}

// Both bodies start hard, so judging the pair before the handlers run would return -1. Since one
// handler changes its own body's solidness, the move has to succeed.
TEST_F(CollisionTest, SolidnessIsJudgedAfterBothHandlersHaveRun) {
  struct Case {
    const char *name;
    bool moverTurnsSpectral; // otherwise the hard object turns soft
  };
  for (const Case &c :
       std::vector<Case>{{"mover turns spectral", true}, {"other turns soft", false}}) {
    SCOPED_TRACE(c.name);
    journal.clear();
    Body *mover = new Body("mover", Vector(8, 10));
    Body *other = new Body("other", Vector(11, 10));
    Body *changer = c.moverTurnsSpectral ? mover : other;
    const Solidness into = c.moverTurnsSpectral ? SPECTRAL : SOFT;
    // The pointer and the new solidness are captured by value, because the reaction is stored in
    // the body and runs later, inside moveObject.
    changer->react = [changer, into](const Event &event) {
      if (event.getType() == COLLISION_EVENT)
        changer->setSolidness(into);
    };
    EXPECT_EQ(world.moveObject(mover, Vector(10, 10)), 0);
    EXPECT_EQ(mover->getPosition(), Vector(10, 10));
    // Two lines mean the other body still gets its event even after the mover has turned spectral
    // in its own handler.
    EXPECT_EQ(journal.size(), 2u);
    delete mover;
    delete other;
  }
}

// The steps build on each other: the same body walks through them, and whether it is told depends
// on where the step before left it. Only a step from inside to wholly outside counts.
TEST_F(CollisionTest, LeavingTheWorldIsToldOncePerExit) {
  // A 1 x 1 box centred on the position; the boundary is (0, 0) to (500, 500).
  struct Step {
    Vector to;
    bool told;
  };
  const std::vector<Step> steps = {
      {{500.6f, 250}, true},  // box 500.1 to 501.1: wholly outside
      {{502, 250}, false},    // still outside
      {{500.5f, 250}, false}, // box touches the edge again: inside
      {{501, 250}, true},     // and out once more
      {{250, 250}, false},    {{250, -0.6f}, true}, {{250, -3}, false},
  };
  // Solidness plays no part in leaving the world, so a spectral body gives the same answers as a
  // hard one.
  for (Solidness solidness : {HARD, SPECTRAL}) {
    SCOPED_TRACE(solidness);
    journal.clear();
    // At 500.4 the box spans 499.9 to 500.9, so the body starts out still partly inside.
    Body *body = new Body("body", Vector(500.4f, 250), solidness);
    body->setBox(Box(Vector(-0.5f, -0.5f), Vector(0.5f, 0.5f)));
    for (const Step &step : steps) {
      SCOPED_TRACE(at(step.to));
      journal.clear();
      EXPECT_EQ(world.moveObject(body, step.to), 0);
      EXPECT_EQ(journal,
                step.told ? std::vector<std::string>{"body out"} : std::vector<std::string>{});
    }
    delete body;
  }
}

TEST_F(CollisionTest, ABlockedMoveMakesNoTestForLeavingTheWorld) {
  Body *mover = new Body("mover", Vector(499.5f, 250));
  new Body("wall", Vector(501, 250));
  EXPECT_EQ(world.moveObject(mover, Vector(500.5f, 250)), -1);
  // The whole journal is compared, so an extra "mover out" line would fail here.
  EXPECT_EQ(journal, (std::vector<std::string>{"mover collision mover>wall at 500.5,250",
                                               "wall collision mover>wall at 500.5,250"}));
}

// The first two bodies touch from the start. The neighbour has a direction but no speed, so
// updating the world must not turn that contact into an event.
TEST_F(CollisionTest, AnObjectStandingStillRaisesNoCollisionButCanBeRunInto) {
  Body *still = new Body("still", Vector(10, 10));
  Body *neighbour = new Body("neighbour", Vector(11, 10));
  neighbour->setDirection(Vector(1, 0)); // a direction but no speed
  world.update();
  EXPECT_TRUE(journal.empty());

  Body *runner = new Body("runner", Vector(7, 10), SOFT);
  runner->setDirection(Vector(1, 0));
  // Speed 2 along (1, 0) takes the runner from 7 to 9 in one update, where it touches the body at
  // 10. Being soft, it is told of the hit but not blocked.
  runner->setSpeed(2);
  world.update();
  EXPECT_EQ(journal, (std::vector<std::string>{"runner collision runner>still at 9,10",
                                               "still collision runner>still at 9,10"}));
  EXPECT_EQ(runner->getPosition(), Vector(9, 10));
  EXPECT_EQ(still->getPosition(), Vector(10, 10));
}

// Enemies queue left of the path's entrance, and every sprite-centred object near the
// origin has a box corner below 0.
TEST_F(CollisionTest, ObjectsLeftOfAndAboveTheOriginCollideAsAnywhereElse) {
  struct Case {
    Vector from, to, other;
  };
  // The first three rows end with the bodies exactly one apart, so their edges meet; the last ends
  // half a cell apart on both axes, so the boxes overlap.
  const std::vector<Case> cases = {
      {{-20, 3}, {-12, 3}, {-11, 3}},
      {{3, -20}, {3, -12}, {3, -11}},
      {{-1.5f, -0.5f}, {-1, -0.5f}, {0, -0.5f}},
      {{-100, -100}, {-40, -40}, {-39.5f, -39.5f}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(at(c.to));
    journal.clear();
    Body *mover = new Body("mover", c.from);
    Body *other = new Body("other", c.other);
    EXPECT_EQ(world.moveObject(mover, c.to), -1);
    EXPECT_EQ(journal.size(), 2u);
    delete mover;
    delete other;
  }
}

// The contact lies far from the position of at least one object in the first three rows. The long
// wall, for example, covers x from 0 to 300 at y = 100, and the mover's box reaches y = 100 at x =
// 250. At 1.0e9 neighbouring floats are 64 apart, so a width of 1 vanishes there and the boxes
// must still meet.
TEST_F(CollisionTest, ObjectsOfAnySizeAreRunIntoWhereverTheyAreTouched) {
  struct Case {
    const char *name;
    Box moverBox;
    Vector from, to;
    Box otherBox;
    Vector other;
  };
  const Box unit(Vector(0, 0), Vector(1, 1));
  const std::vector<Case> cases = {
      {"a long wall, far from its start",
       unit,
       {250, 98},
       {250, 99},
       Box(Vector(0, 0), Vector(300, 1)),
       {0, 100}},
      {"a tall wall, far from its top",
       unit,
       {98, 250},
       {99, 250},
       Box(Vector(0, 0), Vector(1, 300)),
       {100, 0}},
      {"a huge mover, by a far corner",
       Box(Vector(0, 0), Vector(200, 200)),
       {0, 0},
       {1, 0},
       unit,
       {150, 150}},
      {"far out of the world", unit, {1.0e9f, 3}, {1.0e9f, 4}, unit, {1.0e9f, 5}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    Body *mover = new Body("mover", c.from);
    mover->setBox(c.moverBox);
    Body *other = new Body("other", c.other);
    other->setBox(c.otherBox);
    // Spectral objects are never run into, however the search goes.
    Body *ghost = new Body("ghost", c.other, SPECTRAL);
    ghost->setBox(c.otherBox);
    EXPECT_EQ(world.moveObject(mover, c.to), -1);
    EXPECT_EQ(journal, (std::vector<std::string>{"mover collision mover>other at " + at(c.to),
                                                 "other collision mover>other at " + at(c.to)}));
    delete mover;
    delete other;
    delete ghost;
  }
}

// The step multiplies by NaN, so x becomes NaN, which is unequal even to itself; that is why isnan
// is used rather than a comparison. The body is spectral to keep collisions out of the journal.
TEST_F(CollisionTest, ANaNStepCountsAsAMoveAndLeavesTheWorld) {
  Body *lost = new Body("lost", Vector(10, 10), SPECTRAL);
  lost->setDirection(Vector(1, 0));
  lost->setSpeed(std::numeric_limits<float>::quiet_NaN());
  world.update();
  EXPECT_TRUE(std::isnan(lost->getPosition().x));
  EXPECT_EQ(journal, (std::vector<std::string>{"lost out"}));
}

// The asking object is spectral and still gets an answer, so its own solidness doesn't matter;
// only that of the objects found does. Around 10.5,10.5 both a and b are half a cell away, while
// "far" is 2 away in x and out of reach of a 1 x 1 box.
TEST_F(CollisionTest, CollisionsListTheSolidObjectsAtAPlaceInListOrder) {
  Body *mover = new Body("mover", Vector(0, 0), SPECTRAL);
  Body *a = new Body("a", Vector(10, 10), SOFT);
  new Body("ghost", Vector(10, 10), SPECTRAL);
  Body *b = new Body("b", Vector(11, 11), HARD);
  new Body("far", Vector(12.5f, 10), HARD);
  const ObjectList hits = world.getCollisions(mover, Vector(10.5f, 10.5f));
  ASSERT_EQ(hits.getCount(), 2);
  EXPECT_EQ(hits.get(0), a);
  EXPECT_EQ(hits.get(1), b);
  // The object itself is never in its own list.
  const ObjectList aroundA = world.getCollisions(a, a->getPosition());
  // a and b are one apart on both axes, so their boxes share just a corner, and that is enough.
  ASSERT_EQ(aroundA.getCount(), 1);
  EXPECT_EQ(aroundA.get(0), b);
}

} // namespace

// The random road: how it is laid at the start, how it turns, where it may go and what
// stops it from growing.

#include "GameTestKit.h"

#include "LightEnemy.h"
#include "Tower.h"

#include <cmath>
#include <set>

namespace {

using zv::Vector;

// The offsets of the four travel directions, as the road's lattice has them.
Vector offset(TravelDirection direction) {
  // The steps match the 5 by 4 cell road tile, and y grows downwards. An unknown direction gives a
  // zero step, so it never leads to a neighbouring place.
  switch (direction) {
  case TRAVEL_RIGHT:
    return Vector(5, 0);
  case TRAVEL_LEFT:
    return Vector(-5, 0);
  case TRAVEL_DOWN:
    return Vector(0, 4);
  case TRAVEL_UP:
    return Vector(0, -4);
  default:
    return Vector(0, 0);
  }
}

// The direction in which a node of each kind 0 to 11 is entered, and left.
const TravelDirection ENTERS[12] = {TRAVEL_UP,   TRAVEL_UP,    TRAVEL_UP,    TRAVEL_LEFT,
                                    TRAVEL_LEFT, TRAVEL_LEFT,  TRAVEL_DOWN,  TRAVEL_DOWN,
                                    TRAVEL_DOWN, TRAVEL_RIGHT, TRAVEL_RIGHT, TRAVEL_RIGHT};
// Read side by side with ENTERS, by kind: kind 3 is entered going left and left going down, kind
// 10 goes right all the way. Both tables must keep the same order.
const TravelDirection LEAVES[12] = {TRAVEL_RIGHT, TRAVEL_UP, TRAVEL_LEFT,  TRAVEL_DOWN,
                                    TRAVEL_LEFT,  TRAVEL_UP, TRAVEL_RIGHT, TRAVEL_DOWN,
                                    TRAVEL_LEFT,  TRAVEL_UP, TRAVEL_RIGHT, TRAVEL_DOWN};

// The state as the set-up leaves it before extending: the end marker, then the first
// node at the entrance heading right.
Path *startPath() {
  // The state is shared by the whole game, so each caller makes its kit::Field first. The marker
  // gets no position here, which lets tests tell whether an extension has moved it.
  PathState &state = getPathState();
  state.end = new Path();
  state.end->setKind(PATH_END);
  Path *first = new Path();
  first->setPosition(PATH_START);
  first->setKind(RIGHT_TO_RIGHT);
  first->setNext(state.end);
  // With a single node, head and tail are the same. An extension grows from the tail and must
  // leave the head alone.
  state.head = state.tail = first;
  return first;
}

// Compares exactly, which works because lattice places divide evenly: 10 / 5 gives 2 and passes,
// 12 / 5 gives 2.4 and fails. Negative whole numbers pass too.
bool isWhole(float value) {
  return std::floor(value) == value;
}

// ---- The road as the set-up lays it --------------------------------------------------

class LaidRoad : public ::testing::TestWithParam<long long> {};

// Each parameter is a calendar time. It has to be set before populateWorld, which lays the road,
// or the runs would not differ by it.
TEST_P(LaidRoad, RunsFromTheEntranceOnTheLatticeToTheEndMarker) {
  kit::Field field;
  field.platform().setCalendarSeconds(GetParam());
  populateWorld();
  const PathState &state = getPathState();
  const std::vector<Path *> nodes = kit::chain();

  // Asserted rather than expected, since the lines below index nodes.size() - 2 and would run off
  // a shorter chain.
  ASSERT_GE(nodes.size(), 3u);
  ASSERT_LE(nodes.size(), 32u); // at most 31 nodes and the end marker
  EXPECT_EQ(nodes.front(), state.head);
  EXPECT_EQ(nodes.back(), state.end);
  EXPECT_EQ(nodes[nodes.size() - 2], state.tail);
  EXPECT_EQ(state.end->getNext(), nullptr);
  EXPECT_EQ(state.end->getKind(), PATH_END);
  EXPECT_EQ(state.head->getPosition(), PATH_START);
  EXPECT_EQ(state.head->getKind(), RIGHT_TO_RIGHT);

  // Holds each place once, so an insert that reports false means that two nodes stand on the same
  // tile. The loop stops before the end marker, which has no shape of its own to check.
  std::set<std::pair<float, float>> places;
  for (size_t i = 0; i + 1 < nodes.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "node " << i);
    const Path *path = nodes[i];
    const Vector at = path->getPosition();
    // The kind indexes the twelve-entry tables below, so a bad one must end the test here. The
    // previous node's kind passed the same check one round earlier.
    ASSERT_GE(path->getKind(), 0);
    ASSERT_LE(path->getKind(), 11);
    // Columns count from x 0 and rows from the entrance row at y 40, so y 36 is row -1 and y 44 is
    // row 1.
    EXPECT_TRUE(isWhole(at.x / 5) && isWhole((at.y - 40) / 4)) << at.x << ", " << at.y;
    EXPECT_TRUE(places.insert({at.x, at.y}).second) << "the road crosses itself";
    // The entrance is exempt: it lies at x 0, outside the area that isInPathBounds accepts, and no
    // node comes before it.
    if (i > 0) {
      EXPECT_TRUE(isInPathBounds(at));
      EXPECT_EQ(ENTERS[path->getKind()], LEAVES[nodes[i - 1]->getKind()]);
    }
    // In the last round the next node is the end marker, so this also proves that the marker
    // stands where the tail leads.
    const Vector expectedNext = at + offset(LEAVES[path->getKind()]);
    EXPECT_EQ(nodes[i + 1]->getPosition(), expectedNext);
  }

  // The nodes the set-up gave up on are gone after the next update.
  kit::world().update();
  // Counts every path object in the world, not just those linked in the chain, so a stray node
  // would show up as a surplus.
  EXPECT_EQ(kit::all<Path>().size(), nodes.size());
}

INSTANTIATE_TEST_SUITE_P(Seeds, LaidRoad, ::testing::Values(1, 2, 7, 42, 1000, 1700000000));

TEST(RoadStart, EndMarkerStandsAtTheOriginBeforeAnyExtension) {
  kit::Field field;
  startPath();
  EXPECT_EQ(getPathState().end->getPosition(), Vector(0, 0));
  EXPECT_EQ(getPathState().end->getKind(), PATH_END);
}

struct FirstTurn {
  const char *name;
  int r;
  int kind;
  Vector endAt;
};

// GoogleTest finds this overload by the argument's type and prints the case's name. Without it a
// failure would show the struct as raw bytes.
void PrintTo(const FirstTurn &c, std::ostream *os) {
  *os << c.name;
}

class FirstExtension : public ::testing::TestWithParam<FirstTurn> {};

TEST_P(FirstExtension, PutsANodeBesideTheEntranceAndMovesTheEndMarkerOn) {
  const FirstTurn &c = GetParam();
  kit::Field field;
  Path *first = startPath();
  // Seeded after the objects are made and just before the extension, so that nothing in the
  // preparation can use up the draw.
  kit::seedGiving({c.r});

  ASSERT_EQ(extendPath(getPathState()), 0);

  Path *added = first->getNext();
  // The first node's link pointed at the marker before. Were it unchanged, every check below would
  // be examining the marker instead of a new node.
  ASSERT_NE(added, getPathState().end);
  EXPECT_EQ(added->getPosition(), Vector(5, 40));
  EXPECT_EQ(added->getKind(), c.kind);
  EXPECT_EQ(getPathState().tail, added);
  EXPECT_EQ(added->getNext(), getPathState().end);
  EXPECT_EQ(getPathState().end->getPosition(), c.endAt);
}

// The marker lands one step beyond the new node in the direction it leaves by: turning up from (5,
// 40) gives (5, 40 - 4) = (5, 36). Two of the four values of r go straight on.
INSTANTIATE_TEST_SUITE_P(Road, FirstExtension,
                         ::testing::Values(FirstTurn{"r0TurnsUp", 0, RIGHT_TO_UP, Vector(5, 36)},
                                           FirstTurn{"r1GoesOn", 1, RIGHT_TO_RIGHT, Vector(10, 40)},
                                           FirstTurn{"r2GoesOn", 2, RIGHT_TO_RIGHT, Vector(10, 40)},
                                           FirstTurn{"r3TurnsDown", 3, RIGHT_TO_DOWN,
                                                     Vector(5, 44)}),
                         kit::ByName());

// ---- The choice of the next turn -----------------------------------------------------

struct Candidate {
  TravelDirection towards;
  int kind;
};

struct TurnOrder {
  const char *name;
  TravelDirection travel;
  int r;
  // The ways on in the order they are tried, each with the kind the new node gets if that way is
  // the first free one.
  Candidate order[3];
};

void PrintTo(const TurnOrder &c, std::ostream *os) {
  *os << c.name;
}

class TurnChoice : public ::testing::TestWithParam<TurnOrder> {};

// With the first k candidates taken by other nodes, the next one in the order decides.
TEST_P(TurnChoice, TriesTheCandidatesInTheOrderThatRGives) {
  const TurnOrder &c = GetParam();
  kit::Field field;
  // On the lattice at column 50, row 50, far from every edge, so only the blockers can rule a
  // candidate out.
  const Vector place(250, 240);
  Path *newcomer = kit::node(place, UNDEFINED_PATH);

  // The last round takes all three ways, where the choice must report -1. The expected value below
  // tests taken < 3 first, as order has no fourth entry.
  for (int taken = 0; taken <= 3; ++taken) {
    SCOPED_TRACE(::testing::Message() << taken << " candidates taken");
    std::vector<Path *> blockers;
    for (int i = 0; i < taken; ++i)
      blockers.push_back(kit::node(place + offset(c.order[i].towards), LEFT_TO_LEFT));
    // Seeded anew in every round, so each call starts from the same r and only the number of
    // blockers changes.
    kit::seedGiving({c.r});
    const int expected = taken < 3 ? c.order[taken].kind : -1;
    EXPECT_EQ(chooseKind(c.travel, newcomer, place), expected);
    // Clears the neighbouring places before the next round, which puts its own blockers on them.
    for (Path *blocker : blockers)
      delete blocker;
  }
}

constexpr TravelDirection L = TRAVEL_LEFT, D = TRAVEL_DOWN, R = TRAVEL_RIGHT, U = TRAVEL_UP;

// For each direction, r 1 and r 2 share one order that starts straight ahead, while r 0 and r 3
// start with opposite turns. Most orders are rotations of one round, but Left_r3 is not: after
// down it tries left before up.
INSTANTIATE_TEST_SUITE_P(Road, TurnChoice,
                         ::testing::Values(TurnOrder{"Left_r0", L, 0, {{U, 5}, {L, 4}, {D, 3}}},
                                           TurnOrder{"Left_r1", L, 1, {{L, 4}, {D, 3}, {U, 5}}},
                                           TurnOrder{"Left_r2", L, 2, {{L, 4}, {D, 3}, {U, 5}}},
                                           TurnOrder{"Left_r3", L, 3, {{D, 3}, {L, 4}, {U, 5}}},
                                           TurnOrder{"Down_r0", D, 0, {{R, 6}, {D, 7}, {L, 8}}},
                                           TurnOrder{"Down_r1", D, 1, {{D, 7}, {L, 8}, {R, 6}}},
                                           TurnOrder{"Down_r2", D, 2, {{D, 7}, {L, 8}, {R, 6}}},
                                           TurnOrder{"Down_r3", D, 3, {{L, 8}, {R, 6}, {D, 7}}},
                                           TurnOrder{"Right_r0", R, 0, {{U, 9}, {R, 10}, {D, 11}}},
                                           TurnOrder{"Right_r1", R, 1, {{R, 10}, {D, 11}, {U, 9}}},
                                           TurnOrder{"Right_r2", R, 2, {{R, 10}, {D, 11}, {U, 9}}},
                                           TurnOrder{"Right_r3", R, 3, {{D, 11}, {U, 9}, {R, 10}}},
                                           TurnOrder{"Up_r0", U, 0, {{L, 2}, {U, 1}, {R, 0}}},
                                           TurnOrder{"Up_r1", U, 1, {{U, 1}, {R, 0}, {L, 2}}},
                                           TurnOrder{"Up_r2", U, 2, {{U, 1}, {R, 0}, {L, 2}}},
                                           TurnOrder{"Up_r3", U, 3, {{R, 0}, {L, 2}, {U, 1}}}),
                         kit::ByName());

TEST(PathArea, IncludesItsEdgesAndNothingBeyond) {
  kit::Field field;
  struct Case {
    Vector place;
    bool inside;
  };
  // The pairs on either side of each limit pin the area to x from 5 to 500 and y from 4 to 500,
  // with the limits themselves inside.
  const Case cases[] = {
      {Vector(0, 40), false},        {Vector(4.99f, 40), false},   {Vector(5, 40), true},
      {Vector(250, 0), false},       {Vector(250, 3.99f), false},  {Vector(250, 4), true},
      {Vector(500, 40), true},       {Vector(500.01f, 40), false}, {Vector(250, 500), true},
      {Vector(250, 500.01f), false}, {Vector(505, 504), false},    {Vector(500, 500), true},
  };
  for (const Case &c : cases)
    EXPECT_EQ(isInPathBounds(c.place), c.inside) << c.place.x << ", " << c.place.y;
}

// A candidate beyond the edge of the area is passed over even when it comes first.
TEST(PathArea, TurnsAwayFromItsEdges) {
  kit::Field field;
  struct Case {
    const char *what;
    TravelDirection travel;
    Vector place;
    int r;
    int kind;
  };
  // In the first case r 0 tries up, but (250, 0) is above the area, so the next candidate, left to
  // (245, 4), wins. In the third, straight on would be (505, 200), past x 500, and down to (500,
  // 204) comes next.
  const Case cases[] = {
      {"left along the top row, up first", L, Vector(250, 4), 0, LEFT_TO_LEFT},
      {"up along the left column, left first", U, Vector(5, 200), 0, UP_TO_UP},
      {"right along the right column, straight first", R, Vector(500, 200), 1, RIGHT_TO_DOWN},
      {"down along the bottom row, straight first", D, Vector(250, 500), 1, DOWN_TO_LEFT},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Path *newcomer = kit::node(c.place, UNDEFINED_PATH);
    kit::seedGiving({c.r});
    EXPECT_EQ(chooseKind(c.travel, newcomer, c.place), c.kind);
    delete newcomer;
  }
}

// ---- When the road cannot grow -------------------------------------------------------

// A spiral whose tail, at grid (1, 1), leads right into (2, 1), whose three ways on are
// all taken: (2, 0) above, (3, 1) ahead and (2, 2) below.
TEST(StuckRoad, ASpiralClosedInOnItselfNeverGrowsAgain) {
  kit::Field field;
  // Turns grid places into world places on the road's lattice: (2, 1) becomes (60, 44).
  auto at = [](int i, int j) {
    return Vector(50 + 5.0f * static_cast<float>(i), 40 + 4.0f * static_cast<float>(j));
  };
  const std::vector<Path *> laid = kit::layPath({{at(0, 0), RIGHT_TO_RIGHT},
                                                 {at(1, 0), RIGHT_TO_RIGHT},
                                                 {at(2, 0), RIGHT_TO_RIGHT},
                                                 {at(3, 0), RIGHT_TO_DOWN},
                                                 {at(3, 1), DOWN_TO_DOWN},
                                                 {at(3, 2), DOWN_TO_LEFT},
                                                 {at(2, 2), LEFT_TO_LEFT},
                                                 {at(1, 2), LEFT_TO_UP},
                                                 {at(1, 1), UP_TO_RIGHT}},
                                                at(2, 1));
  Path *tail = getPathState().tail;

  // Covers all four values of r, then tries 0 again to show that the earlier failures have changed
  // nothing.
  for (int r : {0, 1, 3, 2, 0}) {
    SCOPED_TRACE(::testing::Message() << "r " << r);
    kit::seedGiving({r});
    EXPECT_EQ(extendPath(getPathState()), -1);
    EXPECT_EQ(getPathState().tail, tail);
    EXPECT_EQ(tail->getNext(), getPathState().end);
    EXPECT_EQ(getPathState().end->getPosition(), at(2, 1));
    // Removes the node given up on at (2, 1). If it stayed, the next try could fail because of it
    // and not because of the spiral.
    kit::world().update();
  }
  EXPECT_EQ(kit::chain(), laid);
  EXPECT_EQ(kit::all<Path>().size(), laid.size());
}

struct Obstacle {
  const char *name;
  Vector at; // the road would go on at (5, 40), in a box from (2.5, 38) to (7.5, 42)
  int kind;  // 0 a tower, 1 a light enemy, 2 a floating text
  bool blocks;
};

void PrintTo(const Obstacle &c, std::ostream *os) {
  *os << c.name;
}

class ObstacleAhead : public ::testing::TestWithParam<Obstacle> {};

TEST_P(ObstacleAhead, StopsTheRoadWithoutChangingItUntilItHasGone) {
  const Obstacle &c = GetParam();
  kit::Field field;
  Path *first = startPath();
  Path *end = getPathState().end;
  zv::Object *obstacle = nullptr;
  if (c.kind == 0)
    obstacle = new Tower(c.at);
  else if (c.kind == 1)
    obstacle = new LightEnemy();
  else
    obstacle = new ScreenText("Pow!", 2, c.at, zv::WHITE);
  // The light enemy is made without a place, so it gets one here; this must happen before the road
  // tries to grow.
  obstacle->setPosition(c.at);

  const int result = extendPath(getPathState());

  if (!c.blocks) {
    EXPECT_EQ(result, 0);
    EXPECT_NE(getPathState().tail, first);
    return;
  }
  // A failed extension must leave the tail, its link and the marker as they were, with the marker
  // still at its initial place.
  EXPECT_EQ(result, -1);
  EXPECT_EQ(getPathState().tail, first);
  EXPECT_EQ(first->getNext(), end);
  EXPECT_EQ(end->getPosition(), Vector(0, 0));

  delete obstacle;
  // The node given up on still stands at (5, 40) until the world's update.
  EXPECT_EQ(extendPath(getPathState()), -1);
  // Clears away what both failed tries left at (5, 40), so the third try finds the place free and
  // succeeds.
  kit::world().update();
  EXPECT_EQ(extendPath(getPathState()), 0);
  EXPECT_EQ(first->getNext()->getPosition(), Vector(5, 40));
}

// Boxes that merely touch already block. A tower is 3 cells wide, so at x 9 its left edge is 9 -
// 1.5 = 7.5, just on the new node's right edge, while at 9.01 it is clear. An enemy one cell high
// at y 42.5 begins at 42, the node's lower edge.
INSTANTIATE_TEST_SUITE_P(
    Road, ObstacleAhead,
    ::testing::Values(Obstacle{"TowerTouchingTheNewNode", Vector(9, 40), 0, true},
                      Obstacle{"TowerJustClear", Vector(9.01f, 40), 0, false},
                      Obstacle{"EnemyTouchingTheNewNode", Vector(5, 42.5f), 1, true},
                      Obstacle{"EnemyOnTheNewNode", Vector(5, 40), 1, true},
                      Obstacle{"FloatingTextOnTheNewNode", Vector(5, 40), 2, false}),
    kit::ByName());

TEST(StuckRoad, WithoutATailNothingIsMade) {
  kit::Field field;
  // Counts objects of all types, and no update follows, so even a node made and then given up
  // would be noticed.
  const int before = kit::world().getObjects().getCount();
  EXPECT_EQ(extendPath(getPathState()), -1);
  EXPECT_EQ(kit::world().getObjects().getCount(), before);
}

TEST(StuckRoad, ATailWithoutAWayOutGivesUpItsNewNode) {
  kit::Field field;
  // The casts give the braced list a single element type, which the loop needs to deduce it. None
  // of these kinds has an entry in the table of directions to leave by.
  for (int kind : {int(UNDEFINED_PATH), int(PATH_END), 13}) {
    SCOPED_TRACE(::testing::Message() << "tail kind " << kind);
    kit::layPath({{Vector(0, 40), kind}}, Vector(0, 0));
    // Counted after the road is laid, so the comparison covers only what the extension leaves
    // behind. The update must come first, because a node given up on stays until then.
    const size_t paths = kit::all<Path>().size();
    EXPECT_EQ(extendPath(getPathState()), -1);
    kit::world().update();
    EXPECT_EQ(kit::all<Path>().size(), paths);
  }
}

// ---- Drawing -------------------------------------------------------------------------

TEST(RoadDrawing, ANodeOfNoShapeWarnsAtEveryDrawAndShowsNothing) {
  kit::Field field;
  kit::node(Vector(10, 10), UNDEFINED_PATH);
  kit::node(Vector(30, 10), PATH_END);
  const std::string warning = "WARN  Failed to load path of undefined direction";

  field.show();
  field.show();

  // Two draws give two warnings, both from the undefined node; the end marker, drawn just as
  // often, adds none.
  EXPECT_EQ(kit::countLines(warning), 2);
  // A picture 5 cells wide centred on x 10 begins at column 8, and one centred on x 30 at column
  // 28, so each read covers one full row of its tile.
  EXPECT_EQ(kit::shownAt(field.screen(), 8, 9, 5), "     ");
  EXPECT_NE(kit::shownAt(field.screen(), 28, 9, 5), "     "); // the end marker's picture
}

} // namespace

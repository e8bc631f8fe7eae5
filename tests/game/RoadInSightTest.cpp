// The view keeps the road in sight: play begins (and C goes back) with the entrance and
// the goal clear of every HUD box where both fit; as the road grows the view follows its
// goal, until the player scrolls; M shows a map of the whole world in a corner.

#include "GameTestKit.h"

#include "Bank.h"
#include "GunTower.h"
#include "Health.h"
#include "LightEnemy.h"
#include "OverviewMap.h"
#include "Reticle.h"
#include "RoadView.h"
#include "ScreenRules.h"
#include "WaveView.h"
#include <zv/EventKeyboard.h>
#include <zv/EventMouse.h>
#include <zv/ViewObject.h>

#include <cmath>
#include <tuple>

namespace {

using zv::Vector;

struct Desktop {
  const char *name;
  int width, height;
};

// The cells a node is drawn on, on the screen with the view's corner at corner: five
// columns around its position, four rows from a row and a half above it. Of the entrance
// only what lies in the world, from column 0.
struct Cells {
  float left, top, right, bottom; // the first and the last column and row
};
Cells drawnCells(const Path *node, Vector corner) {
  const Vector at = node->getPosition() - corner;
  Cells cells{at.x - 2, at.y - 1.5f, at.x + 2, at.y + 1.5f};
  if (node->getPosition().x - 2 < 0)
    cells.left = -corner.x;
  return cells;
}

// Whether some HUD box covers one of the node's cells (a box's cell at column c spans
// c - 0.5 to c + 0.5), or the node leaves the window or stands on its last row, which
// shows only the top of its characters.
bool inSight(const Path *node, Vector corner) {
  const Cells cells = drawnCells(node, corner);
  const zv::DisplayManager &display = zv::DisplayManager::getInstance();
  if (cells.left < 0 || cells.top < 0 ||
      cells.right > static_cast<float>(display.getHorizontal()) - 1.0f ||
      cells.bottom > static_cast<float>(display.getVertical()) - 2.0f)
    return false;
  for (const zv::ViewObject *hud : kit::all<zv::ViewObject>()) {
    const zv::Box box = hud->getScreenBox();
    if (cells.left - 0.5f < box.farCorner.x && box.corner.x < cells.right + 0.5f &&
        cells.top - 0.5f < box.farCorner.y && box.corner.y < cells.bottom + 0.5f)
      return false;
  }
  return true;
}

class RoadInSight : public ::testing::TestWithParam<std::tuple<Desktop, long long>> {
protected:
  RoadInSight()
      : engine(ZorvanEngine::Options{std::get<0>(GetParam()).width, std::get<0>(GetParam()).height,
                                     true, true}) {
    engine.platform().setCalendarSeconds(std::get<1>(GetParam()));
    kit::world().setBoundary(zv::Box(Vector(0, 0), Vector(500, 500)));
    loadResources();
    populateWorld();
  }
  ZorvanEngine engine;
};

TEST_P(RoadInSight, PlayBeginsWithBothEndsClearOfTheHudWhereTheyFit) {
  const zv::Box view = kit::world().getView();
  const std::vector<Path *> road = kit::chain();
  const Path *entrance = road.front();
  const Path *goal = road.back();
  EXPECT_TRUE(inSight(entrance, view.corner))
      << "view at " << view.corner.x << ", " << view.corner.y;

  // Both ends fit only with the view on the world's left edge, which alone shows the
  // entrance: some row there shows them both, or none does.
  bool bothFit = false;
  for (float top = 0; top + view.getHeight() <= 500 && !bothFit; ++top)
    bothFit = inSight(entrance, Vector(0, top)) && inSight(goal, Vector(0, top));
  EXPECT_EQ(inSight(goal, view.corner), bothFit);

  // C puts it there again from anywhere.
  Reticle *reticle = kit::all<Reticle>().at(0);
  kit::world().setViewPosition(Vector(300, 300));
  reticle->eventHandler(zv::EventKeyboard(zv::C, zv::KEY_PRESSED));
  EXPECT_EQ(kit::world().getView().corner, view.corner);
}

std::string desktopAndSeed(const ::testing::TestParamInfo<std::tuple<Desktop, long long>> &info) {
  return std::string(std::get<0>(info.param).name) + "Seed" +
         std::to_string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(
    PlayingField, RoadInSight,
    ::testing::Combine(::testing::Values(Desktop{"Desktop800x600", 800, 600},
                                         Desktop{"Desktop1366x768", 1366, 768},
                                         Desktop{"Desktop1920x1080", 1920, 1080},
                                         Desktop{"Desktop3840x2160", 3840, 2160}),
                       ::testing::Values(1LL, 42LL, 1700000000LL)),
    desktopAndSeed);

// ---- Following the goal ---------------------------------------------------------------

// A road laid by hand on the 64 x 24 view, entering at (0, 40) and turning down at
// (5, 40), with the HUD's boxes made as play makes them; it grows down by a node a call.
class FollowedRoad : public ::testing::Test {
protected:
  FollowedRoad() {
    kit::layPath({{Vector(0, 40), RIGHT_TO_RIGHT},
                  {Vector(5, 40), RIGHT_TO_DOWN},
                  {Vector(5, 44), DOWN_TO_DOWN}},
                 Vector(5, 48));
    Health *health = new Health();
    health->setLocation(zv::TOP_LEFT);
    health->setLabel("Health");
    Bank::getInstance();
    createWaveViews();
    reticle = new Reticle();
    showRoad();
    reticle->setPosition(kit::world().getView().corner + ON_SCREEN);
  }
  // One node more at the end, as a wave's start lays it, and the step that follows.
  void grow() {
    PathState &state = getPathState();
    Path *node = kit::node(state.end->getPosition(), DOWN_TO_DOWN);
    state.tail->setNext(node);
    node->setNext(state.end);
    state.tail = node;
    state.end->setPosition(node->getPosition() + Vector(0, 4));
    reticle->eventHandler(zv::EventStep(++step));
  }
  Vector corner() const { return kit::world().getView().corner; }
  bool goalInSight() const { return inSight(getPathState().end, corner()); }

  const Vector ON_SCREEN = Vector(20, 10);
  kit::Field field;
  Reticle *reticle = nullptr;
  int step = 0;
};

TEST_F(FollowedRoad, TheViewFollowsTheGoalOnlyWhenItWouldLeaveTheSight) {
  ASSERT_TRUE(goalInSight());
  int moves = 0;
  for (int wave = 1; wave <= 12; ++wave) {
    const Vector before = corner();
    grow();
    SCOPED_TRACE("wave " + std::to_string(wave));
    EXPECT_TRUE(goalInSight()) << "goal at " << getPathState().end->getPosition().y
                               << ", view from " << corner().y;
    moves += corner() != before;
    // The reticle keeps its place on the screen.
    EXPECT_EQ(reticle->getPosition() - corner(), ON_SCREEN);
  }
  // 48 rows more road than the view holds: it moved, but not at every node.
  EXPECT_GT(moves, 0);
  EXPECT_LT(moves, 12);
}

TEST_F(FollowedRoad, AScrollStopsTheFollowingUntilC) {
  reticle->handleKeyboard(zv::EventKeyboard(zv::S, zv::KEY_DOWN));
  const Vector scrolled = corner();
  for (int wave = 1; wave <= 8; ++wave)
    grow();
  EXPECT_EQ(corner(), scrolled);
  EXPECT_FALSE(goalInSight());

  reticle->handleKeyboard(zv::EventKeyboard(zv::C, zv::KEY_PRESSED));
  // The road is longer than the view by now: C keeps the entrance, the goal stays out.
  EXPECT_TRUE(inSight(getPathState().head, corner()));
  // Back on the road, with the goal out of sight: no following until it is seen again.
  const Vector placed = corner();
  grow();
  EXPECT_EQ(corner(), placed);
}

TEST_F(FollowedRoad, CBringsTheFollowingBack) {
  reticle->handleKeyboard(zv::EventKeyboard(zv::A, zv::KEY_DOWN)); // at the edge: still a scroll
  reticle->handleKeyboard(zv::EventKeyboard(zv::C, zv::KEY_PRESSED));
  for (int wave = 1; wave <= 12; ++wave) {
    grow();
    EXPECT_TRUE(goalInSight()) << "wave " << wave;
  }
}

// Games played before the view followed the road replay with the view where it was put.
TEST_F(FollowedRoad, UnderTheOldScreenRulesTheViewStaysWhereItIs) {
  screenRules().roadInSight = false;
  showRoad();
  const Vector placed = corner();
  for (int wave = 1; wave <= 12; ++wave)
    grow();
  EXPECT_EQ(corner(), placed);
  screenRules().roadInSight = true;
}

// ---- The overview map ----------------------------------------------------------------

// Row y of the last frame, from column 0, as many characters as the map is wide.
std::string mapRow(zv::MemorySurface &screen, int y, int width) {
  return kit::shownAt(screen, 0, y, static_cast<size_t>(width));
}

TEST_F(FollowedRoad, MShowsTheWholeWorldInTheBottomLeftCornerAndHidesItAgain) {
  for (int wave = 1; wave <= 3; ++wave)
    grow(); // the goal at (5, 60)
  new GunTower(Vector(250, 250));
  (new LightEnemy())->setPosition(Vector(400, 400));
  const zv::Box box = overviewMapBox();
  const int width = static_cast<int>(box.getWidth());
  const int top = static_cast<int>(box.corner.y + 0.5f);
  const int bottom = static_cast<int>(box.farCorner.y - 0.5f);
  field.show();
  EXPECT_NE(mapRow(field.screen(), top, width).substr(0, 10), "+ Map (M) ");

  reticle->handleKeyboard(zv::EventKeyboard(zv::M, zv::KEY_PRESSED));
  field.show();
  // 64 columns: a quarter, 16, inside the frame; 9 rows, half of the 23 rows above the
  // window's last less the frame's two. The world's 500 cells are 31.25 a column of the
  // map and 55.6 a row.
  EXPECT_EQ(width, 18);
  EXPECT_EQ(bottom, 22); // above the window's last row
  EXPECT_EQ(bottom - top, 10);
  EXPECT_EQ(mapRow(field.screen(), top, width), "+ Map (M) -------+");
  EXPECT_EQ(mapRow(field.screen(), bottom, width), "+----------------+");
  // The tower at (250, 250): column 8, row 4 of the map; the enemy at (400, 400): 12, 7.
  EXPECT_EQ(field.screen().cell(1 + 8, top + 1 + 4).character, 'T');
  EXPECT_EQ(field.screen().cell(1 + 12, top + 1 + 7).character, '.');
  EXPECT_EQ(field.screen().cell(1 + 12, top + 1 + 7).color, zv::RED);
  // The road from (0, 40) down x = 5 to the goal at (5, 60): column 0, rows 0 and 1.
  EXPECT_EQ(field.screen().cell(1, top + 1).character, '#');
  EXPECT_EQ(field.screen().cell(1, top + 2).character, '@');
  // The view's outline: 64 x 24 cells of the world from its corner.
  int outline = 0;
  for (int y = top + 1; y < bottom; ++y)
    for (int x = 1; x < width - 1; ++x)
      outline += field.screen().cell(x, y).color == zv::CYAN;
  EXPECT_GT(outline, 0);
  EXPECT_TRUE(isOverviewMapShown());

  reticle->handleKeyboard(zv::EventKeyboard(zv::M, zv::KEY_DOWN)); // held: nothing more
  EXPECT_TRUE(isOverviewMapShown());
  reticle->handleKeyboard(zv::EventKeyboard(zv::M, zv::KEY_PRESSED));
  field.show();
  EXPECT_FALSE(isOverviewMapShown());
  EXPECT_NE(mapRow(field.screen(), top, width), "+ Map (M) -------+");
}

// What the map covers is no place to build: the tower would stand unseen under it.
TEST_F(FollowedRoad, NothingIsBuiltUnderTheMap) {
  reticle->handleKeyboard(zv::EventKeyboard(zv::M, zv::KEY_PRESSED));
  const Vector underMap = corner() + Vector(12, 16); // clear of the road at x = 5
  reticle->setPosition(underMap);
  reticle->handleKeyboard(zv::EventKeyboard(zv::NUM1, zv::KEY_PRESSED));
  reticle->handleMouse(zv::EventMouse(zv::PRESSED, zv::LEFT, underMap - corner()));
  EXPECT_TRUE(kit::all<GunTower>().empty());
  EXPECT_EQ(reticle->getNotice(), "Not here");

  reticle->handleKeyboard(zv::EventKeyboard(zv::M, zv::KEY_PRESSED)); // hidden: free again
  reticle->handleMouse(zv::EventMouse(zv::PRESSED, zv::LEFT, underMap - corner()));
  EXPECT_EQ(kit::all<GunTower>().size(), 1u);
}

TEST_F(FollowedRoad, UnderTheOldScreenRulesMDoesNothing) {
  screenRules().roadInSight = false;
  reticle->handleKeyboard(zv::EventKeyboard(zv::M, zv::KEY_PRESSED));
  EXPECT_FALSE(isOverviewMapShown());
  screenRules().roadInSight = true;
}

} // namespace

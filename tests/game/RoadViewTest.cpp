// Where the view stands when play begins and when C asks for the road, as games played
// before the view kept the whole road in sight place it (and their recordings replay
// it): the entrance on the screen and clear of the HUD, as many nodes as the screen
// holds, the road's rows in the middle where they fit, on every desktop size.

#include "GameTestKit.h"

#include "Reticle.h"
#include "ScreenRules.h"
#include <zv/EventKeyboard.h>

#include <cmath>
#include <tuple>

namespace {

using zv::Vector;

struct Desktop {
  const char *name;
  int width, height;
};

const int HUD = 3;    // rows the HUD's boxes take at the top and at the bottom
const float TILE = 4; // rows of a road node, drawn from 1.5 rows above its position

// The rows of the screen a node is drawn on, from its top, with the view's top at top.
float nodeTop(const Path *node, float top) {
  return node->getPosition().y - 1.5f - top;
}

bool rowsClear(const Path *node, float top, float rows) {
  return nodeTop(node, top) >= HUD && nodeTop(node, top) + TILE <= rows - HUD;
}

// The nodes wholly on the screen and clear of the HUD with the view's top at top.
int nodesShown(float top, float columns, float rows) {
  int shown = 0;
  for (const Path *node : kit::chain())
    shown += rowsClear(node, top, rows) && node->getPosition().x + 3 <= columns ? 1 : 0;
  return shown;
}

class RoadInView : public ::testing::TestWithParam<std::tuple<Desktop, long long>> {
protected:
  RoadInView()
      : engine(ZorvanEngine::Options{std::get<0>(GetParam()).width, std::get<0>(GetParam()).height,
                                     true, true}) {
    engine.platform().setCalendarSeconds(std::get<1>(GetParam()));
    screenRules().roadInSight = false;
    kit::world().setBoundary(zv::Box(Vector(0, 0), Vector(500, 500)));
    loadResources();
    populateWorld();
  }
  ~RoadInView() override { screenRules().roadInSight = true; }
  ZorvanEngine engine;
};

TEST_P(RoadInView, PlayBeginsWithTheEntranceAndAsMuchOfTheRoadAsFits) {
  const zv::Box view = kit::world().getView();
  const zv::DisplayManager &display = zv::DisplayManager::getInstance();
  const float columns = static_cast<float>(display.getHorizontal());
  const float rows = static_cast<float>(display.getVertical());
  EXPECT_FLOAT_EQ(view.corner.x, 0);
  EXPECT_FLOAT_EQ(view.getHeight(), rows);
  EXPECT_GE(view.corner.y, 0);
  EXPECT_LE(view.farCorner.y, 500);

  const Path *entrance = getPathState().head;
  EXPECT_TRUE(rowsClear(entrance, view.corner.y, rows))
      << "entrance drawn from screen row " << nodeTop(entrance, view.corner.y);

  // No other row for the view's top, keeping the entrance in view, shows more nodes.
  const int shown = nodesShown(view.corner.y, columns, rows);
  int most = 0;
  for (float top = 0; top + rows <= 500; ++top)
    if (rowsClear(entrance, top, rows))
      most = std::max(most, nodesShown(top, columns, rows));
  EXPECT_EQ(shown, most);

  // A road whose rows fit between the HUD's stands in the middle, to a row.
  float highest = 1e9f, lowest = -1e9f;
  for (const Path *node : kit::chain()) {
    highest = std::fmin(highest, nodeTop(node, view.corner.y));
    lowest = std::fmax(lowest, nodeTop(node, view.corner.y) + TILE);
  }
  if (lowest - highest <= rows - 2 * HUD && view.corner.y > 0) {
    EXPECT_LE(std::fabs(highest - (rows - lowest)), 1) << "rows " << highest << " to " << lowest;
  }

  // And the screen shows the entrance's edges at the left, on its top and bottom rows.
  kit::world().draw();
  zv::DisplayManager::getInstance().swapBuffers();
  const int first = static_cast<int>(std::floor(nodeTop(entrance, view.corner.y)));
  EXPECT_NE(engine.surface().row(first).substr(0, 3), "   ");
  EXPECT_NE(engine.surface().row(first + 3).substr(0, 3), "   ");
}

std::string desktopAndSeed(const ::testing::TestParamInfo<std::tuple<Desktop, long long>> &info) {
  return std::string(std::get<0>(info.param).name) + "Seed" +
         std::to_string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(
    PlayingField, RoadInView,
    ::testing::Combine(::testing::Values(Desktop{"Desktop800x600", 800, 600},
                                         Desktop{"Desktop960x600", 960, 600},
                                         Desktop{"Desktop1366x768", 1366, 768},
                                         Desktop{"Desktop1920x1080", 1920, 1080},
                                         Desktop{"Desktop2560x1440", 2560, 1440},
                                         Desktop{"Desktop3840x2160", 3840, 2160}),
                       ::testing::Values(1LL, 42LL, 1234567LL, 1700000000LL)),
    desktopAndSeed);

// C brings the view back to where play began, wherever the player scrolled to; the
// reticle keeps its place on the screen, as with every scroll.
TEST_P(RoadInView, CPlacesTheViewOnTheRoadAgain) {
  const zv::Box start = kit::world().getView();
  Reticle *reticle = kit::all<Reticle>().at(0);
  kit::world().setViewPosition(Vector(300, 300));
  const Vector onScreen = Vector(7, 9);
  reticle->setPosition(kit::world().getView().corner + onScreen);

  reticle->eventHandler(zv::EventKeyboard(zv::C, zv::KEY_DOWN)); // held: nothing
  EXPECT_NE(kit::world().getView().corner, start.corner);
  reticle->eventHandler(zv::EventKeyboard(zv::C, zv::KEY_PRESSED));

  EXPECT_EQ(kit::world().getView().corner, start.corner);
  EXPECT_EQ(reticle->getPosition(), start.corner + onScreen);
}

} // namespace

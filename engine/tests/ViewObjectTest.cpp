// View objects, the labelled numbers fixed to the screen: the nine places, the border's
// row, the drawn text and its frame, view events by label, and staying put on screen
// while the view scrolls over the world.

#include <zv/DisplayManager.h>
#include <zv/EventStep.h>
#include <zv/EventView.h>
#include <zv/LogManager.h>
#include <zv/ViewObject.h>
#include <zv/WorldManager.h>

#include "ScratchDir.h"
#include <zv/testing/TestEngine.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace zv;

namespace {

// The engine starts and ends with the fixture, so each test has its own run of it and a 64 x 24
// window. Most tests leave the view objects they make undeleted; those that draw several cases at
// the same cells delete each one before the next.
class ViewObjectTest : public ::testing::Test {
protected:
  // Draws the world and shows the frame.
  void show() {
    WorldManager::getInstance().draw();
    DisplayManager::getInstance().swapBuffers();
  }
  // x has to lie within the row: the cast turns a negative x into a huge offset, and substr throws
  // for an offset past the end.
  std::string shown(int x, int y, size_t length) {
    return engine.surface().row(y).substr(static_cast<size_t>(x), length);
  }

  TestEngine engine;
  WorldManager &world = WorldManager::getInstance();
};

TEST_F(ViewObjectTest, EachLocationIsASixthOfTheViewAcrossAndTopMiddleOrBottomDown) {
  const float w = 128, h = 43;
  // The middles of three equal columns. 128 / 6 is no whole number, so the checks also show that
  // positions are not rounded to cells.
  const float left = w / 6, centre = w * 3 / 6, right = w * 5 / 6;
  struct Case {
    ViewObjectLocation location;
    Vector bordered;
    Vector plain;
  };
  // Without a border the rows are 0 and 42, the first and last of 43; a border takes each one row
  // inward, to 1 and 41. The middle row is 43 / 2 = 21.5 either way.
  const std::vector<Case> cases = {
      {TOP_LEFT, {left, 1}, {left, 0}},
      {TOP_CENTER, {centre, 1}, {centre, 0}},
      {TOP_RIGHT, {right, 1}, {right, 0}},
      {CENTER_LEFT, {left, 21.5f}, {left, 21.5f}},
      {CENTER_CENTER, {centre, 21.5f}, {centre, 21.5f}},
      {CENTER_RIGHT, {right, 21.5f}, {right, 21.5f}},
      {BOTTOM_LEFT, {left, 41}, {left, 42}},
      {BOTTOM_CENTER, {centre, 41}, {centre, 42}},
      {BOTTOM_RIGHT, {right, 41}, {right, 42}},
  };
  world.setView(Box(Vector(0, 0), Vector(w, h)));
  ViewObject *made = new ViewObject;
  // The constructor places the object by itself, at the top centre with a border: 128 * 3 / 6 =
  // 64, row 1.
  EXPECT_EQ(made->getPosition(), Vector(64, 1));
  EXPECT_EQ(made->getLocation(), TOP_CENTER);
  // Drawn over every other layer, and never in a collision.
  EXPECT_EQ(made->getType(), "ViewObject");
  EXPECT_EQ(made->getAltitude(), MAX_ALTITUDE);
  EXPECT_EQ(made->getSolidness(), SPECTRAL);
  EXPECT_NEAR(left, 21.333f, 0.001f);
  EXPECT_NEAR(right, 106.667f, 0.001f);

  for (bool border : {true, false}) {
    for (const Case &c : cases) {
      SCOPED_TRACE(std::to_string(c.location) + (border ? " with border" : " without"));
      ViewObject *view = new ViewObject;
      // The border is set before the location here; changing it afterwards is tested on its own
      // below.
      view->setBorder(border);
      view->setLocation(c.location);
      const Vector expected = border ? c.bordered : c.plain;
      EXPECT_FLOAT_EQ(view->getPosition().x, expected.x);
      EXPECT_FLOAT_EQ(view->getPosition().y, expected.y);
      EXPECT_EQ(view->getLocation(), c.location);
    }
  }
}

TEST_F(ViewObjectTest, TheViewIsMeasuredWhenTheLocationIsSet) {
  // A view whose corner is not at the origin: only its size counts.
  world.setView(Box(Vector(100, 50), Vector(160, 80)));
  ViewObject *view = new ViewObject;
  view->setLocation(BOTTOM_RIGHT);
  // The view is 60 x 30, so x is 60 * 5 / 6 = 50 and y is 30 - 1 - 1 = 28, the last row less one
  // for the border.
  EXPECT_EQ(view->getPosition(), Vector(50, 28));
  world.setView(Box(Vector(0, 0), Vector(120, 60)));
  // Measured again, the new view would give (100, 58). A changed view moves no object until its
  // location or border is set again.
  EXPECT_EQ(view->getPosition(), Vector(50, 28));
}

TEST_F(ViewObjectTest, ALocationOutsideTheNineChangesNothing) {
  ViewObject *view = new ViewObject;
  view->setLocation(BOTTOM_RIGHT);
  const Vector placed = view->getPosition();
  for (int wrong : {9, -1, 100}) {
    // A refused value has to leave both position and location alone, or a later border change
    // would place the object by a location it never took.
    view->setLocation(static_cast<ViewObjectLocation>(wrong));
    EXPECT_EQ(view->getPosition(), placed) << wrong;
    EXPECT_EQ(view->getLocation(), BOTTOM_RIGHT) << wrong;
  }
}

TEST_F(ViewObjectTest, TheBorderMovesTopAndBottomRowsInwardByOne) {
  world.setView(Box(Vector(0, 0), Vector(128, 43)));
  struct Case {
    ViewObjectLocation location;
    float withBorder, without;
  };
  const std::vector<Case> cases = {
      {TOP_LEFT, 1, 0}, {CENTER_RIGHT, 21.5f, 21.5f}, {BOTTOM_CENTER, 41, 42}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.location);
    ViewObject *view = new ViewObject;
    view->setLocation(c.location);
    EXPECT_FLOAT_EQ(view->getPosition().y, c.withBorder);
    // Changing the border places the object again from its stored location, with no call of
    // setLocation. Going off and on returns to the first row, so the shifts do not add up.
    view->setBorder(false);
    EXPECT_FLOAT_EQ(view->getPosition().y, c.without);
    view->setBorder(true);
    EXPECT_FLOAT_EQ(view->getPosition().y, c.withBorder);
  }
  // Setting the border it already has does not place the object again.
  ViewObject *moved = new ViewObject;
  moved->setPosition(Vector(5, 5));
  moved->setBorder(true);
  // Placed again, it would have gone back to the top centre, (64, 1).
  EXPECT_EQ(moved->getPosition(), Vector(5, 5));
}

TEST_F(ViewObjectTest, ANewViewObjectDrawsItsEmptyLabelAndZeroInAFrame) {
  // The 64 x 24 window: centred on (32, 1).
  new ViewObject;
  show();
  // The line is an empty label, a blank and 0, which the frame widens to six cells; centred on 32
  // they start at 32 - 3 = 29.
  EXPECT_EQ(shown(29, 0, 6), "+----+");
  EXPECT_EQ(shown(29, 1, 6), "|  0 |");
  EXPECT_EQ(shown(29, 2, 6), "+----+");
  EXPECT_EQ(engine.surface().row(1), std::string(29, ' ') + "|  0 |" + std::string(29, ' '));
  EXPECT_EQ(engine.surface().cell(29, 1).color, WHITE);
}

TEST_F(ViewObjectTest, TheLineIsLabelBlankValueFramedOrNot) {
  struct Case {
    std::string label;
    int value;
    bool border;
    std::string line; // drawn centred on x = 20 of row 5
  };
  const std::vector<Case> cases = {
      {"Health", -3, true, "| Health -3 |"},
      {"Health", 10, true, "| Health 10 |"},
      {"Health", -3, false, "Health -3"},
      {"Money", 1234567, true, "| Money 1234567 |"},
      {"", -12, false, " -12"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    ViewObject *view = new ViewObject;
    view->setBorder(c.border);
    view->setLabel(c.label);
    view->setValue(c.value);
    view->setColor(RED);
    view->setPosition(Vector(20, 5));
    show();
    const size_t width = c.line.size();
    // "| Health -3 |" has 13 characters, so it starts at 20 - 6 = 14 and ends at 26. An even width
    // leans left: " -12" covers 18 to 21.
    const int first = 20 - static_cast<int>(width / 2);
    // One blank cell on each side shows that nothing more was drawn.
    const std::string edge =
        c.border ? " +" + std::string(width - 2, '-') + "+ " : std::string(width + 2, ' ');
    EXPECT_EQ(shown(first - 1, 4, width + 2), edge);
    EXPECT_EQ(shown(first - 1, 5, width + 2), " " + c.line + " ");
    EXPECT_EQ(shown(first - 1, 6, width + 2), edge);
    EXPECT_EQ(engine.surface().cell(first, 5).color, RED);
    EXPECT_EQ(engine.surface().cell(first + static_cast<int>(width) - 1, 5).color, RED);
    // The next case is drawn around the same cells, where this object would still show.
    delete view;
  }
}

TEST_F(ViewObjectTest, WithoutItsValueTheLabelStandsAloneAndCoversOnlyItsCells) {
  ViewObject *view = new ViewObject;
  view->setLabel(">>");
  view->setValue(7);
  view->setDrawValue(false);
  view->setPosition(Vector(20, 5));
  show();
  EXPECT_EQ(shown(16, 4, 8), " +----+ ");
  // With the value goes the blank before it: the line is six cells wide, from column 17 to 22.
  EXPECT_EQ(shown(16, 5, 8), " | >> | ");
  EXPECT_EQ(shown(16, 6, 8), " +----+ ");
  const Box box = view->getScreenBox();
  // Cells reach half a cell around their centres, so columns 17 to 22 and rows 4 to 6 give 16.5 to
  // 22.5 and 3.5 to 6.5. The frame counts as part of the box.
  EXPECT_EQ(box.corner, Vector(16.5f, 3.5f));
  EXPECT_EQ(box.farCorner, Vector(22.5f, 6.5f));

  // An empty label without a border draws nothing, and its box has no width.
  view->setLabel("");
  view->setBorder(false);
  // Changing the border has placed the object at its location again, so it must be moved back, or
  // row 5 would be blank for the wrong reason.
  view->setPosition(Vector(20, 5));
  show();
  EXPECT_EQ(engine.surface().row(5), std::string(64, ' '));
  EXPECT_EQ(view->getScreenBox().getWidth(), 0);
}

TEST_F(ViewObjectTest, ViewEventsChangeTheObjectsOfTheirExactLabel) {
  struct Case {
    std::string label;
    int value;
    bool delta;
    int money, health;
  };
  // Every case starts from 200 and 10. A delta is added, 200 + 25 = 225, while an absolute value
  // replaces, even with a negative one. Case and a trailing blank count in a label, and an empty
  // label is no wildcard.
  const std::vector<Case> cases = {
      {"Money", 25, true, 225, 10}, {"money", 25, true, 200, 10}, {"Money ", 25, true, 200, 10},
      {"Health", -1, true, 200, 9}, {"Money", 7, false, 7, 10},   {"Health", -4, false, 200, -4},
      {"", 5, true, 200, 10},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE("'" + c.label + "' " + std::to_string(c.value) + (c.delta ? "" : " absolute"));
    ViewObject *money = new ViewObject;
    money->setLabel("Money");
    money->setValue(200);
    ViewObject *health = new ViewObject;
    health->setLabel("Health");
    health->setValue(10);
    EventView event(c.label, c.value);
    EXPECT_TRUE(event.getDelta());
    event.setDelta(c.delta);
    EXPECT_EQ(event.getType(), "zv::view");
    // 1 says that the event was a view event, not that the label matched: both objects return it,
    // though at most one changes.
    EXPECT_EQ(money->eventHandler(event), 1);
    EXPECT_EQ(health->eventHandler(event), 1);
    EXPECT_EQ(money->getValue(), c.money);
    EXPECT_EQ(health->getValue(), c.health);
    // Other events are not view events.
    EXPECT_EQ(money->eventHandler(EventStep(1)), 0);
    EXPECT_EQ(money->getValue(), c.money);
    delete money;
    delete health;
  }
}

TEST_F(ViewObjectTest, ABroadcastViewEventReachesEveryMatchingObject) {
  ViewObject *first = new ViewObject;
  first->setLabel("Wave");
  ViewObject *second = new ViewObject;
  second->setLabel("Wave");
  second->setValue(3);
  world.onEvent(EventView("Wave", 2));
  // An untouched value is 0, so this one becomes 2 and the other 3 + 2 = 5; the first match does
  // not end the broadcast.
  EXPECT_EQ(first->getValue(), 2);
  EXPECT_EQ(second->getValue(), 5);
}

TEST_F(ViewObjectTest, ItStaysAtTheSameScreenPlaceWhenTheViewScrolls) {
  ViewObject *view = new ViewObject;
  view->setLabel("Wave");
  view->setValue(4);
  view->setLocation(TOP_LEFT);
  show();
  std::vector<std::string> before;
  for (int y = 0; y < 3; ++y)
    before.push_back(engine.surface().row(y));
  // Without this check, blank rows before and after the scrolling would compare equal and prove
  // nothing.
  ASSERT_NE(before[1].find("| Wave 4 |"), std::string::npos);

  // Ten cells to the right, then far away: the object's box is well outside the view.
  for (Vector corner : {Vector(10, 0), Vector(300, 200)}) {
    world.setView(Box(corner, corner + Vector(64, 24)));
    show();
    for (int y = 0; y < 3; ++y)
      EXPECT_EQ(engine.surface().row(y), before[static_cast<size_t>(y)]) << y;
  }
}

TEST_F(ViewObjectTest, WithoutAWindowEachOfTheThreeStringsReportsItsFirstCharacter) {
  // Flushing puts each message in the log file at once, so that it can be read back while the
  // engine is still running.
  LogManager::getInstance().setFlush(true);
  ViewObject *view = new ViewObject;
  view->setLabel("Health");
  DisplayManager::getInstance().shutDown();
  view->draw();
  const std::vector<std::string> lines = readLogMessages();
  const std::string noWindow = "Error  DsiplayManager::drawCh: window not loaded";
  const std::string prefix = "Error  DisplayManager::drawString() could not draw character ";
  // Only the last six lines are compared, since the log may hold earlier messages. Each string
  // gives up at its first failed character and leaves two lines; the framed text comes first, with
  // "|", then the two frame edges, with "+".
  EXPECT_EQ(std::vector<std::string>(lines.end() - 6, lines.end()),
            (std::vector<std::string>{noWindow, prefix + "|", noWindow, prefix + "+", noWindow,
                                      prefix + "+"}));
}

} // namespace

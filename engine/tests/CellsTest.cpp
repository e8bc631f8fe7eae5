// Objects on a grid of cells: where a sprite of each width lands, centred and from its
// top-left corner, which boxes touch and so collide, the cell box that keeps neighbours
// apart, and what setSprite() sets again.

#include <zv/Frame.h>
#include <zv/Object.h>
#include <zv/Sprite.h>
#include <zv/WorldManager.h>

#include <zv/testing/TestEngine.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace zv;

namespace {

// One frame of width x height: the first row from "ABCD", the second from "abcd".
std::unique_ptr<Sprite> letters(int width, int height = 1) {
  auto sprite = std::make_unique<Sprite>(1);
  sprite->setWidth(width);
  sprite->setHeight(height);
  const std::string rows[] = {"ABCD", "abcd"};
  std::string cells;
  for (int r = 0; r < height; ++r)
    cells += rows[r].substr(0, static_cast<size_t>(width));
  sprite->addFrame(Frame(width, height, cells));
  return sprite;
}

std::string describe(const Box &box) {
  return "(" + std::to_string(box.corner.x) + ", " + std::to_string(box.corner.y) + ") to (" +
         std::to_string(box.farCorner.x) + ", " + std::to_string(box.farCorner.y) + ")";
}

class CellsTest : public ::testing::Test {
protected:
  void SetUp() override { world.setBoundary(Box(Vector(0, 0), Vector(500, 500))); }

  TestEngine engine; // 64 x 24 cells, the view at the world's corner
  WorldManager &world = WorldManager::getInstance();
};

TEST_F(CellsTest, SpritesOfEachWidthLandCentredOrFromTheirTopLeftCorner) {
  struct Case {
    int width;
    SpritePlacement placement;
    float x;
    // Columns 0 to 15 of the rows the frame's two rows are expected on.
    int top;
    std::string first, second;
  };
  const SpritePlacement centred = SpritePlacement::CENTERED;
  const SpritePlacement corner = SpritePlacement::TOP_LEFT;
  //                                    0123456789012345
  const std::vector<Case> cases = {
      {1, centred, 10, 4, "          A     ", "          a     "},
      {2, centred, 10, 4, "         AB     ", "         ab     "}, // half a cell left
      {3, centred, 10, 4, "         ABC    ", "         abc    "},
      {4, centred, 10, 4, "        ABCD    ", "        abcd    "}, // half a cell left
      {2, centred, 10.5f, 4, "          AB    ", "          ab    "},
      {4, centred, 10.5f, 4, "         ABCD   ", "         abcd   "},
      {1, corner, 10, 5, "          A     ", "          a     "},
      {2, corner, 10, 5, "          AB    ", "          ab    "},
      {3, corner, 10, 5, "          ABC   ", "          abc   "},
      {4, corner, 10, 5, "          ABCD  ", "          abcd  "},
      // Three columns left of the view: its box, over the cells it covers, still
      // touches the view, so its last column is drawn.
      {4, corner, -3, 5, "D               ", "d               "},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE("width " + std::to_string(c.width) +
                 (c.placement == corner ? " from the corner at " : " centred at ") +
                 std::to_string(c.x));
    auto sprite = letters(c.width, 2);
    Object *object = new Object;
    object->setSprite(sprite.get(), c.placement);
    object->setPosition(Vector(c.x, 5));
    engine.pass();
    for (int y = 3; y <= 7; ++y) {
      std::string expected(16, ' ');
      if (y == c.top)
        expected = c.first;
      else if (y == c.top + 1)
        expected = c.second;
      EXPECT_EQ(engine.surface().row(y).substr(0, 16), expected) << "row " << y;
    }
    delete object;
  }
}

TEST_F(CellsTest, TheBoxCoversTheCellsOfTheSpriteAsPlacedAndACellBoxStandsInFromThem) {
  const float in = 1.0f / 64;
  struct Case {
    int width, height; // 0 for no sprite at all
    SpritePlacement placement;
    Box box, cellBox;
  };
  const SpritePlacement centred = SpritePlacement::CENTERED;
  const SpritePlacement corner = SpritePlacement::TOP_LEFT;
  const std::vector<Case> cases = {
      {1, 1, centred, Box({-0.5f, -0.5f}, {0.5f, 0.5f}),
       Box({-0.5f + in, -0.5f + in}, {0.5f - in, 0.5f - in})},
      {1, 1, corner, Box({-0.5f, -0.5f}, {0.5f, 0.5f}),
       Box({-0.5f + in, -0.5f + in}, {0.5f - in, 0.5f - in})},
      {3, 1, centred, Box({-1.5f, -0.5f}, {1.5f, 0.5f}),
       Box({-1.5f + in, -0.5f + in}, {1.5f - in, 0.5f - in})},
      {4, 2, centred, Box({-2, -1}, {2, 1}), Box({-2 + in, -1 + in}, {2 - in, 1 - in})},
      {4, 2, corner, Box({-0.5f, -0.5f}, {3.5f, 1.5f}),
       Box({-0.5f + in, -0.5f + in}, {3.5f - in, 1.5f - in})},
      // Without a sprite, or with one of no size, the object's own cell.
      {0, 0, centred, Box({0, 0}, {1, 1}), Box({-0.5f + in, -0.5f + in}, {0.5f - in, 0.5f - in})},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) +
                 (c.placement == corner ? " from the corner" : " centred"));
    std::unique_ptr<Sprite> sprite;
    Object *object = new Object;
    if (c.width > 0) {
      sprite = letters(c.width, c.height);
      object->setSprite(sprite.get(), c.placement);
    }
    EXPECT_EQ(describe(object->getBox()), describe(c.box));
    object->setCellBox();
    EXPECT_EQ(describe(object->getBox()), describe(c.cellBox));
    delete object;
  }
  auto empty = std::make_unique<Sprite>(1); // no frames, 0 x 0
  Object *object = new Object;
  object->setSprite(empty.get());
  object->setCellBox();
  EXPECT_EQ(describe(object->getBox()),
            describe(Box({-0.5f + in, -0.5f + in}, {0.5f - in, 0.5f - in})));
  delete object;
}

TEST_F(CellsTest, NeighboursCollideByDefaultAndNotWithCellBoxes) {
  struct Case {
    int width, height;
    Vector apart;     // from the first object's position to the second's
    bool overlapping; // the cells themselves overlap
  };
  const std::vector<Case> cases = {
      {1, 1, {1, 0}, false},       {1, 1, {0, 1}, false}, {1, 1, {1, 1}, false},
      {1, 1, {-1, -1}, false},     {2, 1, {2, 0}, false}, {3, 2, {3, 2}, false},
      {4, 1, {4, 0}, false},       {4, 1, {0, 1}, false}, {1, 1, {0, 0}, true},
      {4, 1, {3, 0}, true},        {2, 2, {1, 1}, true},  {1, 1, {0.75f, 0}, true},
      {1, 1, {0.96875f, 0}, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " apart by " +
                 std::to_string(c.apart.x) + ", " + std::to_string(c.apart.y));
    auto sprite = letters(c.width, c.height);
    Object *first = new Object;
    Object *second = new Object;
    first->setSprite(sprite.get());
    second->setSprite(sprite.get());
    const Vector where(100, 100);
    first->setPosition(where);
    second->setPosition(where + c.apart);

    EXPECT_TRUE(world.getCollisions(first, where).contains(second)) << "the sprites' own boxes";
    // One cell box is enough to keep the pair apart; the other object's box is its own.
    first->setCellBox();
    EXPECT_EQ(world.getCollisions(first, where).contains(second), c.overlapping)
        << "the first with a cell box";
    EXPECT_EQ(world.getCollisions(second, where + c.apart).contains(first), c.overlapping)
        << "asked from the second";
    std::vector<Object *> found;
    world.findInBox(getWorldBox(first), ANY_TAG, found);
    EXPECT_EQ(std::count(found.begin(), found.end(), second), c.overlapping ? 1 : 0)
        << "found in the first's cell box";
    second->setCellBox();
    EXPECT_EQ(world.getCollisions(first, where).contains(second), c.overlapping)
        << "both with cell boxes";
    delete first;
    delete second;
  }
}

// A hard object moving a cell a pass towards a hard wall: the sprites' own boxes stop it
// a cell short of the wall, where it would touch it; cell boxes let it stand beside the
// wall and stop it there.
TEST_F(CellsTest, AMoverStopsBesideAWallOnlyWithCellBoxes) {
  for (bool cellBoxes : {false, true}) {
    SCOPED_TRACE(cellBoxes ? "cell boxes" : "the sprites' boxes");
    auto sprite = letters(1);
    Object *wall = new Object;
    wall->setSprite(sprite.get());
    wall->setPosition(Vector(13, 5));
    Object *mover = new Object;
    mover->setSprite(sprite.get());
    mover->setPosition(Vector(10, 5));
    mover->setDirection(Vector(1, 0));
    mover->setSpeed(1);
    if (cellBoxes) {
      wall->setCellBox();
      mover->setCellBox();
    }
    std::vector<float> columns;
    for (int i = 0; i < 4; ++i) {
      engine.pass();
      columns.push_back(mover->getPosition().x);
    }
    EXPECT_EQ(columns, cellBoxes ? (std::vector<float>{11, 12, 12, 12})
                                 : (std::vector<float>{11, 11, 11, 11}));
    delete wall;
    delete mover;
  }
}

// Every call starts the sprite afresh: what was set before it is set again.
TEST_F(CellsTest, SetSpriteSetsPlacementFrameSlowdownAndBoxAgainEveryTime) {
  auto sprite = letters(2, 2);
  for (SpritePlacement placement : {SpritePlacement::CENTERED, SpritePlacement::TOP_LEFT}) {
    const bool centred = placement == SpritePlacement::CENTERED;
    SCOPED_TRACE(centred ? "centred" : "from the corner");
    Object *object = new Object;
    object->setCentered(!centred);
    object->setSpriteIndex(3);
    object->setSpriteSlowdown(5);
    object->setSpriteSlowdownCount(2);
    object->setCellBox();
    object->setSprite(sprite.get(), placement);
    EXPECT_EQ(object->isCentered(), centred);
    EXPECT_EQ(object->getSpriteIndex(), 0);
    EXPECT_EQ(object->getSpriteSlowdown(), 1);
    EXPECT_EQ(object->getSpriteSlowdownCount(), 0);
    EXPECT_EQ(describe(object->getBox()),
              describe(centred ? Box({-1, -1}, {1, 1}) : Box({-0.5f, -0.5f}, {1.5f, 1.5f})));

    // The same sprite again, placed by default: centred, whatever was placed before.
    object->setSpriteSlowdown(0);
    object->setSprite(sprite.get());
    EXPECT_TRUE(object->isCentered());
    EXPECT_EQ(object->getSpriteSlowdown(), 1);
    EXPECT_EQ(describe(object->getBox()), describe(Box({-1, -1}, {1, 1})));
    delete object;
  }
}

} // namespace

// The collision grid must answer exactly as a scan of the whole world would: the same
// objects, in list order, however objects move, change their boxes and come and go.

#include <zv/Object.h>
#include <zv/ObjectList.h>
#include <zv/WorldManager.h>
#include <zv/testing/TestEngine.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

using namespace zv;

namespace {

// Tests every object's box in list order against the mover's box as it would be at the given
// place, leaving out the mover itself and whatever is not solid.
ObjectList scanWholeWorld(const Object *mover, Vector where) {
  ObjectList found;
  const Box moved = getWorldBox(mover, where);
  const ObjectList &objects = WorldManager::getInstance().getObjects();
  for (int i = 0; i < objects.getCount(); ++i) {
    Object *other = objects.get(i);
    if (other != mover && other->isSolid() && boxIntersectsBox(moved, getWorldBox(other)))
      found.insert(other);
  }
  return found;
}

// Compares pointers entry by entry, so order counts as well. The counts are asserted first, which
// keeps the loop from reading past a shorter list. A failed assertion leaves only this function;
// the calling test goes on.
void expectSame(const ObjectList &expected, const ObjectList &actual) {
  ASSERT_EQ(expected.getCount(), actual.getCount());
  for (int i = 0; i < expected.getCount(); ++i)
    ASSERT_EQ(expected.get(i), actual.get(i)) << "entry " << i;
}

} // namespace

TEST(CollisionGrid, AnswersAsAScanOfTheWholeWorldThroughRandomChanges) {
  TestEngine engine;
  WorldManager &world = WorldManager::getInstance();
  // The fixed seed repeats the same numbers at every run, so a failing round can be reached again.
  std::mt19937 random(7);
  // Coordinates on whole and half cells make touching edges common.
  std::uniform_int_distribution<int> coordinate(-40, 120);
  // Sizes start at 0, so boxes without width or height are tried too.
  std::uniform_int_distribution<int> size(0, 12);
  // Of the ten actions two create and one deletes, so the world tends to fill up; 6 to 9 run a
  // query.
  std::uniform_int_distribution<int> action(0, 9);
  const auto place = [&] { return Vector(coordinate(random) * 0.5f, coordinate(random) * 0.5f); };
  std::vector<Object *> alive;
  for (int round = 0; round < 4000; ++round) {
    // With nothing alive the round has to create: the other cases pick an object by a remainder of
    // alive.size(), which must not be 0.
    switch (alive.empty() ? 0 : action(random)) {
    case 0:
    case 1:
      alive.push_back(new Object);
      alive.back()->setPosition(place());
      break;
    case 2: {
      const size_t victim = random() % alive.size();
      delete alive[victim];
      // The pointer goes together with its object, or a later round could pick a destroyed one.
      alive.erase(alive.begin() + static_cast<long>(victim));
      break;
    }
    case 3: {
      const float w = size(random) * 0.5f, h = size(random) * 0.5f;
      // Centred on the object's position: a width of 6 runs from -3 to 3.
      alive[random() % alive.size()]->setBox(Box(Vector(-w / 2, -h / 2), Vector(w / 2, h / 2)));
      break;
    }
    case 4:
      alive[random() % alive.size()]->setSolidness(static_cast<Solidness>(random() % 4));
      break;
    case 5:
      // A box too big for the grid's squares, or one that is not a number.
      alive[random() % alive.size()]->setBox(
          random() % 2 ? Box(Vector(-300, -1), Vector(300, 1))
                       : Box(Vector(0, 0), Vector(std::numeric_limits<float>::quiet_NaN(), 1)));
      break;
    default: {
      Object *mover = alive[random() % alive.size()];
      const Vector where = place();
      // Asked before the mover has gone there, so the answer must follow from the place given and
      // not from where the mover stands.
      expectSame(scanWholeWorld(mover, where), world.getCollisions(mover, where));
      if (random() % 2)
        world.moveObject(mover, where);
      break;
    }
    }
  }
}

TEST(CollisionGrid, FarAndHugeQueriesStillFindTheirObjects) {
  TestEngine engine;
  WorldManager &world = WorldManager::getInstance();
  Object *far = new Object;
  // On the left edge of the mover's box, which is two billion cells wide, so that touching it is
  // enough to be found.
  far->setPosition(Vector(-1.0e9f, 40));
  Object *mover = new Object;
  mover->setBox(Box(Vector(-1.0e9f, -1), Vector(1.0e9f, 100)));
  expectSame(scanWholeWorld(mover, Vector(0, 0)), world.getCollisions(mover, Vector(0, 0)));
  // Two empty lists would also compare equal, so the count shows that the far object really was
  // found.
  EXPECT_EQ(world.getCollisions(mover, Vector(0, 0)).getCount(), 1);
}

// The collision grid must answer exactly as a scan of the whole world would: the same
// objects, in list order, however objects move, change their boxes, solidness and tags
// and come and go. The world's searches for what is near go through it too.

#include "CollisionGrid.h"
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

// The world's searches, answered by a scan of the whole list.
std::vector<Object *> scanForBox(const Box &box, Tags tags) {
  std::vector<Object *> found;
  const ObjectList &objects = WorldManager::getInstance().getObjects();
  for (int i = 0; i < objects.getCount(); ++i)
    if ((objects.get(i)->getTags() & tags) && boxIntersectsBox(getWorldBox(objects.get(i)), box))
      found.push_back(objects.get(i));
  return found;
}

std::vector<Object *> scanNear(Vector where, float distance, Tags tags) {
  std::vector<Object *> found;
  const ObjectList &objects = WorldManager::getInstance().getObjects();
  for (int i = 0; i < objects.getCount(); ++i)
    if ((objects.get(i)->getTags() & tags) &&
        (objects.get(i)->getPosition() - where).getLength() <= distance)
      found.push_back(objects.get(i));
  return found;
}

std::vector<Object *> scanTagged(Tags tags) {
  std::vector<Object *> found;
  const ObjectList &objects = WorldManager::getInstance().getObjects();
  for (int i = 0; i < objects.getCount(); ++i)
    if (objects.get(i)->getTags() & tags)
      found.push_back(objects.get(i));
  return found;
}

// Every search of the world at one place, against its scan.
void expectSearchesAsScans(Vector where, float distance, Tags tags) {
  const WorldManager &world = WorldManager::getInstance();
  std::vector<Object *> found{nullptr};
  world.findNear(where, distance, tags, found);
  EXPECT_EQ(scanNear(where, distance, tags), found)
      << where.x << ", " << where.y << " within " << distance;
  const Box box(where, Vector(where.x + distance, where.y + distance / 2));
  world.findInBox(box, tags, found);
  EXPECT_EQ(scanForBox(box, tags), found) << where.x << ", " << where.y;
  world.findTagged(tags, found);
  EXPECT_EQ(scanTagged(tags), found);
}

void expectSame(const ObjectList &expected, const ObjectList &actual) {
  ASSERT_EQ(expected.getCount(), actual.getCount());
  for (int i = 0; i < expected.getCount(); ++i)
    ASSERT_EQ(expected.get(i), actual.get(i)) << "entry " << i;
}

} // namespace

TEST(CollisionGrid, AnswersAsAScanOfTheWholeWorldThroughRandomChanges) {
  TestEngine engine;
  WorldManager &world = WorldManager::getInstance();
  std::mt19937 random(7);
  // Coordinates on whole and half cells make touching edges common.
  std::uniform_int_distribution<int> coordinate(-40, 120);
  std::uniform_int_distribution<int> size(0, 12);
  std::uniform_int_distribution<int> action(0, 9);
  const auto place = [&] {
    return Vector(static_cast<float>(coordinate(random)) * 0.5f,
                  static_cast<float>(coordinate(random)) * 0.5f);
  };
  std::vector<Object *> alive;
  for (int round = 0; round < 4000; ++round) {
    switch (alive.empty() ? 0 : action(random)) {
    case 0:
    case 1:
      alive.push_back(new Object);
      alive.back()->setPosition(place());
      break;
    case 2: {
      const size_t victim = random() % alive.size();
      delete alive[victim];
      alive.erase(alive.begin() + static_cast<long>(victim));
      break;
    }
    case 3: {
      const float w = static_cast<float>(size(random)) * 0.5f,
                  h = static_cast<float>(size(random)) * 0.5f;
      alive[random() % alive.size()]->setBox(Box(Vector(-w / 2, -h / 2), Vector(w / 2, h / 2)));
      break;
    }
    case 4:
      alive[random() % alive.size()]->setSolidness(static_cast<Solidness>(random() % 4));
      break;
    case 5:
      // A box too big for the grid's squares, one that is not a number, or one away
      // from the position.
      switch (random() % 3) {
      case 0:
        alive[random() % alive.size()]->setBox(Box(Vector(-300, -1), Vector(300, 1)));
        break;
      case 1:
        alive[random() % alive.size()]->setBox(
            Box(Vector(0, 0), Vector(std::numeric_limits<float>::quiet_NaN(), 1)));
        break;
      default:
        alive[random() % alive.size()]->setBox(Box(Vector(9, -20), Vector(11, -18)));
        break;
      }
      break;
    case 6:
      alive[random() % alive.size()]->addTags(FIRST_GAME_TAG << (random() % 3));
      expectSearchesAsScans(place(),
                            static_cast<float>(size(random)) * (random() % 8 ? 1.0f : 40.0f),
                            random() % 4 ? FIRST_GAME_TAG << (random() % 3) : ANY_TAG);
      break;
    default: {
      Object *mover = alive[random() % alive.size()];
      const Vector where = place();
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
  far->setPosition(Vector(-1.0e9f, 40));
  Object *mover = new Object;
  mover->setBox(Box(Vector(-1.0e9f, -1), Vector(1.0e9f, 100)));
  expectSame(scanWholeWorld(mover, Vector(0, 0)), world.getCollisions(mover, Vector(0, 0)));
  EXPECT_EQ(world.getCollisions(mover, Vector(0, 0)).getCount(), 1);
  expectSearchesAsScans(Vector(-1.0e9f, 40), 2, ANY_TAG);
  expectSearchesAsScans(Vector(0, 0), 2.0e9f, ANY_TAG);
  expectSearchesAsScans(Vector(0, 0), std::numeric_limits<float>::quiet_NaN(), ANY_TAG);
}

// A far object makes the block of squares grow, and what it held before stays found;
// one beyond any block is looked at by every search.
TEST(CollisionGrid, GrowsToHoldFarObjectsAndKeepsWhatItHeld) {
  TestEngine engine;
  WorldManager &world = WorldManager::getInstance();
  Object *near = new Object;
  near->setPosition(Vector(10, 10));
  Object *mover = new Object;
  mover->setPosition(Vector(10, 11));
  for (const float x : {-600.0f, 2500.0f, -3.0e6f, 9.0e7f}) {
    Object *far = new Object;
    far->setPosition(Vector(x, 10));
    expectSame(scanWholeWorld(mover, Vector(10, 10)), world.getCollisions(mover, Vector(10, 10)));
    expectSame(scanWholeWorld(mover, Vector(x, 10)), world.getCollisions(mover, Vector(x, 10)));
    expectSearchesAsScans(Vector(x, 10), 3, ANY_TAG);
  }
  EXPECT_EQ(world.getCollisions(mover, Vector(10, 10)).getCount(), 1);
}

// Walkers that step a fraction of a cell at a time mostly stay within their squares, where
// a move only rewrites their boxes: every search still answers as the scan does.
TEST(CollisionGrid, AnswersAsAScanWhileObjectsWalkInSmallSteps) {
  TestEngine engine;
  WorldManager &world = WorldManager::getInstance();
  std::mt19937 random(11);
  std::uniform_int_distribution<int> coordinate(0, 80);
  std::uniform_int_distribution<int> size(0, 6);
  std::uniform_int_distribution<int> step(-4, 4);
  std::vector<Object *> walkers;
  for (int i = 0; i < 60; ++i) {
    Object *walker = new Object;
    const float w = static_cast<float>(size(random)) * 0.5f,
                h = static_cast<float>(size(random)) * 0.5f;
    walker->setBox(Box(Vector(-w / 2, -h / 2), Vector(w / 2, h / 2)));
    walker->setSolidness(i % 2 ? SOFT : HARD);
    walker->setPosition(Vector(static_cast<float>(coordinate(random)) * 0.5f,
                               static_cast<float>(coordinate(random)) * 0.5f));
    walkers.push_back(walker);
  }
  for (int round = 0; round < 4000; ++round) {
    Object *mover = walkers[random() % walkers.size()];
    const Vector where = mover->getPosition() + Vector(static_cast<float>(step(random)) * 0.125f,
                                                       static_cast<float>(step(random)) * 0.125f);
    expectSame(scanWholeWorld(mover, where), world.getCollisions(mover, where));
    // A hard walker stops at another hard one, and moves no box.
    world.moveObject(mover, where);
    Object *other = walkers[random() % walkers.size()];
    expectSame(scanWholeWorld(other, other->getPosition()),
               world.getCollisions(other, other->getPosition()));
  }
}

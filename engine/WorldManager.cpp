#include <zv/WorldManager.h>

#include <zv/EventCollision.h>
#include <zv/EventOut.h>
#include <zv/LogManager.h>
#include <zv/Object.h>

#include <algorithm>

namespace zv {

WorldManager::WorldManager() {
  setType("WorldManager");
}

WorldManager &WorldManager::getInstance() {
  static WorldManager instance;
  return instance;
}

int WorldManager::startUp() {
  objects.clear();
  grid.clear();
  deletions.clear();
  return Manager::startUp();
}

void WorldManager::shutDown() {
  const ObjectList &everything = beginWalk();
  for (int i = 0; i < everything.getCount(); ++i)
    delete everything.get(i);
  endWalk();
  const std::vector<Object *> strays = outside;
  for (Object *object : strays)
    delete object;
  outside.clear();
  objects.clear();
  grid.clear();
  deletions.clear();
  Manager::shutDown();
}

int WorldManager::insertObject(Object *object) {
  // Offered again, an object is still recorded once, so the shut-down deletes it once. The
  // grid holds just the world's objects, and knows its own without a walk of the list.
  if (grid.holds(object))
    return 0;
  if (std::find(outside.begin(), outside.end(), object) != outside.end())
    return -1;
  if (objects.insert(object) == 0) {
    grid.add(object);
    return 0;
  }
  outside.push_back(object);
  return -1;
}

int WorldManager::removeObject(Object *object) {
  if (objects.remove(object) == 0) {
    grid.remove(object);
    return 0;
  }
  auto stray = std::find(outside.begin(), outside.end(), object);
  if (stray != outside.end())
    outside.erase(stray);
  return -1;
}

const ObjectList &WorldManager::beginWalk() {
  if (walks.size() <= walkDepth)
    walks.emplace_back();
  ObjectList &copy = walks[walkDepth++];
  copy = objects;
  return copy;
}

void WorldManager::endWalk() {
  if (walkDepth > 0)
    --walkDepth;
}

int WorldManager::markForDelete(Object *object) {
  if (deletions.contains(object) || deletions.insert(object) == 0)
    return 0;
  LogManager::getInstance().writeLog(
      "WARN  WorldManager::markForDelete() The deletion list is full: object %d stays in the "
      "world",
      object ? object->getId() : -1);
  return -1;
}

void WorldManager::collide(const Object *object, Vector where, std::vector<Object *> &found) const {
  grid.collisions(getWorldBox(object, where), object, found);
}

ObjectList WorldManager::getCollisions(Object *object, Vector where) const {
  std::vector<Object *> found;
  collide(object, where, found);
  ObjectList collisions;
  for (Object *other : found)
    if (collisions.insert(other) != 0)
      break;
  return collisions;
}

int WorldManager::moveObject(Object *object, Vector where) {
  if (object->isSolid()) {
    if (moves.size() <= moveDepth)
      moves.emplace_back();
    std::vector<Object *> &collisions = moves[moveDepth++];
    collide(object, where, collisions);
    bool allowed = true;
    for (Object *other : collisions) {
      EventCollision collision(object, other, where);
      object->eventHandler(collision);
      other->eventHandler(collision);
      // Handlers may change solidness, so it is judged after both have run.
      if (object->getSolidness() == HARD && other->getSolidness() == HARD)
        allowed = false;
      if (object->getNoSoft() && other->getSolidness() == SOFT)
        allowed = false;
    }
    --moveDepth;
    if (!allowed)
      return -1;
  }
  const Box oldBox = getWorldBox(object);
  object->setPosition(where);
  if (boxIntersectsBox(oldBox, boundary) && !boxIntersectsBox(getWorldBox(object), boundary)) {
    EventOut out;
    object->eventHandler(out);
  }
  return 0;
}

void WorldManager::update() {
  for (int i = 0; i < objects.getCount(); ++i) {
    Object *object = objects.get(i);
    const Vector position = object->getPosition();
    const Vector velocity = object->getVelocity();
    const Vector next(position.x + velocity.x, position.y + velocity.y);
    // Written so that a NaN counts as a change.
    if (!(next.x == position.x) || !(next.y == position.y))
      moveObject(object, next);
  }
  for (int j = 0; j < deletions.getCount(); ++j) {
    Object *object = deletions.get(j);
    if (object)
      delete object;
  }
  deletions.clear();
}

void WorldManager::draw() {
  const ObjectList &everything = beginWalk();
  for (int altitude = 0; altitude <= MAX_ALTITUDE; ++altitude) {
    for (int i = 0; i < everything.getCount(); ++i) {
      Object *object = everything.get(i);
      if (object->getAltitude() != altitude)
        continue;
      // View objects place themselves relative to the view, so they are always drawn.
      if (object->isDrawnAnywhere() || boxIntersectsBox(getWorldBox(object), view))
        object->draw();
    }
  }
  endWalk();
}

void WorldManager::setViewPosition(Vector where) {
  const float vw = view.getWidth();
  const float vh = view.getHeight();
  // Past the far edge the view is pulled back first, so that a view larger than the
  // boundary sticks out on the left and top.
  const Vector low = boundary.corner;
  const Vector high = boundary.farCorner;
  float left = where.x - vw / 2;
  if (left + vw > high.x)
    left = high.x - vw;
  else if (left < low.x)
    left = low.x;
  float top = where.y - vh / 2;
  if (top + vh > high.y)
    top = high.y - vh;
  else if (top < low.y)
    top = low.y;
  view = Box(Vector(left, top), Vector(left + vw, top + vh));
}

} // namespace zv

#include <zv/WorldManager.h>

#include <zv/EventCollision.h>
#include <zv/EventOut.h>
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
  // Offered again, an object is still recorded once, so the shut-down deletes it once.
  if (objects.contains(object))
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
  if (!deletions.contains(object))
    deletions.insert(object);
  return 0;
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
  const float bw = boundary.getWidth();
  const float bh = boundary.getHeight();
  float left = where.x - vw / 2;
  if (left + vw > bw)
    left = bw - vw;
  else if (left < 0)
    left = 0;
  float top = where.y - vh / 2;
  if (top + vh > bh)
    top = bh - vh;
  else if (top < 0)
    top = 0;
  view = Box(Vector(left, top), Vector(left + vw, top + vh));
}

} // namespace zv

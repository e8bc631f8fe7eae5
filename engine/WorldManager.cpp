#include <zv/WorldManager.h>

#include "CollisionGrid.h"
#include <zv/EventCollision.h>
#include <zv/EventOut.h>
#include <zv/LogManager.h>
#include <zv/Object.h>

#include <algorithm>
#include <memory>

namespace zv {

WorldManager::WorldManager() : grid(std::make_unique<CollisionGrid>()) {
  setType("WorldManager");
}

WorldManager::~WorldManager() = default;

WorldManager &WorldManager::getInstance() {
  static WorldManager instance;
  return instance;
}

int WorldManager::startUp() {
  return Manager::startUp();
}

void WorldManager::shutDown() {
  // A destructor may delete others, which the walk then skips, or make objects in turn,
  // which the next round deletes. Each object outside a full world leaves that list
  // through its own destructor.
  while (!objects.isEmpty() || !outside.empty()) {
    const int walk = beginWalk();
    while (Object *object = walkNext(walk))
      delete object;
    endWalk();
    while (!outside.empty())
      delete outside.front();
  }
  grid->clear();
  deletions.clear();
  Manager::shutDown();
}

int WorldManager::insertObject(Object *object) {
  // Offered again, an object is still recorded once, so the shut-down deletes it once. The
  // grid holds just the world's objects, and knows its own without a walk of the list.
  if (grid->holds(object))
    return 0;
  if (std::find(outside.begin(), outside.end(), object) != outside.end())
    return -1;
  if (objects.insert(object) == 0) {
    grid->add(object);
    return 0;
  }
  outside.push_back(object);
  return -1;
}

int WorldManager::removeObject(Object *object) {
  forget(object);
  if (moving >= 0) {
    const int index = objects.indexOf(object);
    if (index >= 0 && index <= moving)
      --moving;
  }
  if (objects.remove(object) == 0) {
    grid->remove(object);
    return 0;
  }
  auto stray = std::find(outside.begin(), outside.end(), object);
  if (stray != outside.end())
    outside.erase(stray);
  return -1;
}

void WorldManager::forget(Object *object) {
  for (size_t depth = 0; depth < walkDepth; ++depth) {
    Walk &walk = walks[depth];
    // Most often the object that goes is the one the walk is at: the shut-down's, or
    // one that deletes itself in its handler.
    walk.copy.forget(object, walk.next - 1);
  }
  for (size_t depth = 0; depth < moveDepth; ++depth) {
    Move &move = moves[depth];
    if (move.mover == object)
      move.mover = nullptr;
    std::replace(move.others.begin(), move.others.end(), object, static_cast<Object *>(nullptr));
  }
  deletions.forget(object, deleting);
}

int WorldManager::beginWalk() {
  if (walks.size() <= walkDepth)
    walks.emplace_back();
  Walk &walk = walks[walkDepth];
  walk.copy = objects;
  walk.next = 0;
  return static_cast<int>(walkDepth++);
}

Object *WorldManager::walkNext(int walk) {
  Walk &at = walks[static_cast<size_t>(walk)];
  while (at.next < at.copy.getCount())
    if (Object *object = at.copy.get(at.next++))
      return object;
  return nullptr;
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
  grid->collisions(getWorldBox(object, where), object, found);
}

void WorldManager::objectChanged(Object *object) {
  grid->update(object);
}

void WorldManager::findInBox(const Box &box, Tags tags, std::vector<Object *> &out) const {
  grid->inBox(box, tags, out);
}

void WorldManager::findNear(Vector where, float distance, Tags tags,
                            std::vector<Object *> &out) const {
  grid->near(where, distance, tags, out);
}

void WorldManager::findTagged(Tags tags, std::vector<Object *> &out) const {
  grid->tagged(tags, out);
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
    // A handler may delete either side: a deleted mover ends the move, a deleted other
    // hears nothing more and blocks nothing.
    Move &move = moves[moveDepth++];
    move.mover = object;
    collide(object, where, move.others);
    bool allowed = true;
    for (size_t k = 0; k < move.others.size() && move.mover; ++k) {
      Object *other = move.others[k];
      if (!other)
        continue;
      EventCollision collision(object, other, where);
      object->eventHandler(collision);
      if (move.mover && move.others[k])
        other->eventHandler(collision);
      if (!move.mover || !move.others[k])
        continue;
      // Handlers may change solidness, so it is judged after both have run.
      if (object->getSolidness() == HARD && other->getSolidness() == HARD)
        allowed = false;
      if (object->getNoSoft() && other->getSolidness() == SOFT)
        allowed = false;
    }
    const bool gone = !move.mover;
    --moveDepth;
    if (gone || !allowed)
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
  for (moving = 0; moving < objects.getCount(); ++moving) {
    Object *object = objects.get(moving);
    const Vector position = object->getPosition();
    const Vector velocity = object->getVelocity();
    const Vector next(position.x + velocity.x, position.y + velocity.y);
    // Written so that a NaN counts as a change.
    if (!(next.x == position.x) || !(next.y == position.y))
      moveObject(object, next);
  }
  moving = -1;
  // An object deleted by another's destructor first is set to none here and skipped.
  for (deleting = 0; deleting < deletions.getCount(); ++deleting)
    if (Object *object = deletions.get(deleting))
      delete object;
  deleting = -1;
  deletions.clear();
}

void WorldManager::draw() {
  const int walk = beginWalk();
  for (int altitude = 0; altitude <= MAX_ALTITUDE; ++altitude) {
    walkRestart(walk);
    while (Object *object = walkNext(walk)) {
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

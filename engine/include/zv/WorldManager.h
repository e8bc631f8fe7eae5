#pragma once
// Holds every object of the world: moves them each pass, tells them of collisions and
// of leaving the world, deletes the ones marked for deletion and draws them by layer.

#include <zv/CollisionGrid.h>
#include <zv/Manager.h>
#include <zv/ObjectList.h>
#include <zv/ValueTypes.h>

#include <deque>
#include <vector>

namespace zv {

class Object;

class WorldManager : public Manager {
public:
  static WorldManager &getInstance();

  int startUp() override;
  // Deletes every object still in the world.
  void shutDown() override;

  // -1 when the world is full: the object then stays outside it, getting no events,
  // not moving and not drawn, until it is deleted or the world shuts down.
  int insertObject(Object *object);
  int removeObject(Object *object);
  // The object is deleted at the end of the current update, once however often marked.
  int markForDelete(Object *object);
  // An object of the world moved, or its box or solidness changed.
  void objectChanged(Object *object) { grid.update(object); }
  ObjectList getAllObjects() const { return objects; }
  const ObjectList &getObjects() const { return objects; }
  // A copy of the object list for a walk that objects may change as it goes (a
  // broadcast, the drawing). Walks nest, as when a handler broadcasts in turn; each
  // depth keeps its copy's storage for the next walk, so walking allocates nothing.
  const ObjectList &beginWalk();
  void endWalk();

  // The solid objects the object would touch or overlap if it stood at where.
  ObjectList getCollisions(Object *object, Vector where) const;
  // 0 when the object now stands at where, -1 when a hard object blocked the move.
  int moveObject(Object *object, Vector where);

  void update();
  void draw();

  void setBoundary(Box box) { boundary = box; }
  Box getBoundary() const { return boundary; }
  void setView(Box box) { view = box; }
  Box getView() const { return view; }
  // Centres the view on where as far as the boundary allows; its size never changes.
  void setViewPosition(Vector where);

private:
  WorldManager();

  ObjectList objects;
  ObjectList deletions;
  // Objects made while the world was full; kept only so that shut-down frees them.
  std::vector<Object *> outside;
  CollisionGrid grid;
  // The solid objects that the object's box at where would touch, in list order.
  void collide(const Object *object, Vector where, std::vector<Object *> &found) const;

  std::deque<ObjectList> walks;
  size_t walkDepth = 0;
  // The collisions of each move in progress: a handler may move objects in turn.
  std::deque<std::vector<Object *>> moves;
  size_t moveDepth = 0;
  Box boundary;
  Box view;
};

} // namespace zv

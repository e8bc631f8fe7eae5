#pragma once
/// \file
/// Holds every object of the world: moves them each pass, tells them of collisions and
/// of leaving the world, deletes the ones marked for deletion and draws them by layer.

#include <zv/CollisionGrid.h>
#include <zv/Manager.h>
#include <zv/ObjectList.h>
#include <zv/ValueTypes.h>

#include <deque>
#include <vector>

namespace zv {

class Object;

/// Holds every object of the world: moves them each pass, tells them of collisions and
/// of leaving the world, deletes the ones marked for deletion and draws them by layer.
class WorldManager : public Manager {
public:
  /// The one world.
  static WorldManager &getInstance();

  /// Empties the world's lists, deleting nothing, and marks the manager started; 0.
  int startUp() override;
  /// Deletes every object still in the world.
  void shutDown() override;

  /// -1 when the world is full: the object then stays outside it, getting no events,
  /// not moving and not drawn, until it is deleted or the world shuts down.
  /// 0 when the object is in the world, as it stays when inserted again.
  int insertObject(Object *object);
  /// Takes the object out of the world without deleting it; -1 when it was not in it.
  int removeObject(Object *object);
  /// The object is deleted at the end of the current update, once however often marked.
  /// Returns 0; -1, with a line in the log, when the deletion list is full and the object
  /// stays in the world.
  int markForDelete(Object *object);
  /// An object of the world moved, or its box or solidness changed.
  void objectChanged(Object *object) { grid.update(object); }
  /// A copy of the list of the world's objects.
  ObjectList getAllObjects() const { return objects; }
  /// The list of the world's objects itself, in the order they entered.
  const ObjectList &getObjects() const { return objects; }
  /// A copy of the object list for a walk that objects may change as it goes (a
  /// broadcast, the drawing). Walks nest, as when a handler broadcasts in turn; each
  /// depth keeps its copy's storage for the next walk, so walking allocates nothing.
  const ObjectList &beginWalk();
  /// Ends the innermost walk begun by beginWalk().
  void endWalk();

  /// The solid objects the object would touch or overlap if it stood at where.
  ObjectList getCollisions(Object *object, Vector where) const;
  /// What is near here: the world's objects carrying one of the tags whose world boxes
  /// touch or overlap the box (closed intervals, as boxIntersectsBox()), solid or not, in
  /// list order. They replace whatever out held. The search looks at the neighbourhood
  /// of the box, not at the whole world.
  void findInBox(const Box &box, Tags tags, std::vector<Object *> &out) const {
    grid.inBox(box, tags, out);
  }
  /// What is near here: the world's objects carrying one of the tags whose positions lie
  /// at most distance from where (Euclidean, (position - where).getLength() in float),
  /// solid or not, in list order. They replace whatever out held.
  void findNear(Vector where, float distance, Tags tags, std::vector<Object *> &out) const {
    grid.near(where, distance, tags, out);
  }
  /// The world's objects carrying one of the tags, wherever they are, in list order.
  /// They replace whatever out held.
  void findTagged(Tags tags, std::vector<Object *> &out) const { grid.tagged(tags, out); }
  /// 0 when the object now stands at where, -1 when a hard object blocked the move.
  /// A solid mover and each solid object it would touch there get an EventCollision; a
  /// move from touching the boundary to wholly outside it sends the mover an EventOut.
  /// A mover set to no-soft is blocked by a soft object too.
  int moveObject(Object *object, Vector where);

  /// Moves every object by its velocity with moveObject(), then deletes the objects
  /// marked for deletion.
  void update();
  /// Draws the objects whose boxes touch the view, and those drawn anywhere, layer by
  /// layer from 0 to MAX_ALTITUDE.
  void draw();

  /// Sets the box of the whole world; leaving it sends an EventOut.
  void setBoundary(Box box) { boundary = box; }
  /// The box of the whole world.
  Box getBoundary() const { return boundary; }
  /// Sets the part of the world that is shown.
  void setView(Box box) { view = box; }
  /// The part of the world that is shown.
  Box getView() const { return view; }
  /// Centres the view on where as far as the boundary allows; its size never changes.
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

#pragma once
/// \file
/// Holds every object of the world: moves them each pass, tells them of collisions and
/// of leaving the world, deletes the ones marked for deletion and draws them by layer.

#include <zv/Manager.h>
#include <zv/Object.h>
#include <zv/ObjectList.h>
#include <zv/ValueTypes.h>

#include <deque>
#include <memory>
#include <vector>

namespace zv {

class CollisionGrid;

/// Holds every object of the world: moves them each pass, tells them of collisions and
/// of leaving the world, deletes the ones marked for deletion and draws them by layer.
class WorldManager : public Manager {
public:
  /// The one world.
  static WorldManager &getInstance();

  /// Marks the manager started; 0. Objects made before it, or left from an earlier
  /// start-up that was not shut down, stay in the world as they are, marks included:
  /// they get the first pass's events like any other, and the shut-down deletes them.
  int startUp() override;
  /// Deletes every object still in the world, those made by destructors on the way
  /// included, and leaves both lists empty.
  void shutDown() override;

  /// Enters the object into the world, as every object's constructor does; -1 when the
  /// world is full. An object left outside gets no events, does not move and is not
  /// drawn, until it is deleted or the world shuts down. 0 when the object is in the
  /// world, as it stays when inserted again.
  int insertObject(Object *object);
  /// Takes the object out of the world without deleting it; -1 when it was not in it.
  /// Every object's destructor calls it. The object is taken off the deletion list too,
  /// and any walk or move in progress skips it from then on, so an object may be deleted
  /// at any time: in a handler (itself or another), while drawing, in a destructor.
  int removeObject(Object *object);
  /// The object is deleted at the end of the current update, once however often marked.
  /// Returns 0; -1, with a line in the log, when the deletion list is full and the object
  /// stays in the world. Deleting a marked object before then takes the mark away.
  int markForDelete(Object *object);
  /// An object of the world moved, or its box or solidness changed.
  void objectChanged(Object *object);
  /// A copy of the list of the world's objects.
  ObjectList getAllObjects() const { return objects; }
  /// The list of the world's objects itself, in the order they entered.
  const ObjectList &getObjects() const { return objects; }
  /// Begins a walk over a copy of the object list, for a walk that objects may change
  /// as it goes (a broadcast, the drawing, the shut-down): an object made during the
  /// walk is not in it, and one deleted during it is skipped from then on. Walks nest, as
  /// when a handler broadcasts in turn; each depth keeps its copy's storage for the next
  /// walk, so walking allocates nothing. Returns the walk's depth, for walkNext().
  int beginWalk();
  /// The walk's next object that is still in the world, in list order; none at the end.
  Object *walkNext(int walk);
  /// Takes the walk back to its first object, as the drawing does for each layer.
  void walkRestart(int walk) { walks[static_cast<size_t>(walk)].next = 0; }
  /// Ends the innermost walk begun by beginWalk().
  void endWalk();

  /// The solid objects the object would touch or overlap if it stood at where.
  ObjectList getCollisions(Object *object, Vector where) const;
  /// What is near here: the world's objects carrying one of the tags whose world boxes
  /// touch or overlap the box (closed intervals, as boxIntersectsBox()), solid or not, in
  /// list order. They replace whatever out held. The search looks at the neighbourhood
  /// of the box, not at the whole world.
  void findInBox(const Box &box, Tags tags, std::vector<Object *> &out) const;
  /// What is near here: the world's objects carrying one of the tags whose positions lie
  /// at most distance from where (Euclidean, (position - where).getLength() in float),
  /// solid or not, in list order. They replace whatever out held.
  void findNear(Vector where, float distance, Tags tags, std::vector<Object *> &out) const;
  /// The world's objects carrying one of the tags, wherever they are, in list order.
  /// They replace whatever out held.
  void findTagged(Tags tags, std::vector<Object *> &out) const;
  /// Moves the object to where unless a hard object blocks it: 0 when the object now
  /// stands at where, -1 when the move was blocked.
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
  ~WorldManager() override;

  ObjectList objects;
  ObjectList deletions;
  // Objects made while the world was full; kept only so that shut-down frees them.
  std::vector<Object *> outside;
  // The engine's own index of where the objects are, behind a pointer so that a game
  // sees only the searches above.
  std::unique_ptr<CollisionGrid> grid;
  // The solid objects that the object's box at where would touch, in list order.
  void collide(const Object *object, Vector where, std::vector<Object *> &found) const;

  // A walk in progress: its copy of the object list, and the index of its next entry.
  // An object that leaves the world is set to none in every copy.
  struct Walk {
    ObjectList copy;
    int next = 0;
  };
  std::deque<Walk> walks;
  size_t walkDepth = 0;
  // A move in progress: the mover and the objects it collides with, each set to none
  // when it leaves the world. A handler may move objects in turn, so moves nest.
  struct Move {
    Object *mover = nullptr;
    std::vector<Object *> others;
  };
  std::deque<Move> moves;
  size_t moveDepth = 0;
  // The index in the object list of the object that update() is moving, or -1; it
  // follows the object as earlier ones leave the list.
  int moving = -1;
  // The index in the deletion list of the object that update() is deleting, or -1.
  int deleting = -1;
  // Takes an object that leaves the world out of every walk, move and deletion to come.
  void forget(Object *object);
  Box boundary;
  Box view;
};

} // namespace zv

#pragma once
/// \file
/// Two solid objects touch: object1 was moving towards position and ran into object2.

#include <zv/Event.h>
#include <zv/ValueTypes.h>

namespace zv {

class Object;

/// Two solid objects touch: object1 was moving towards position and ran into object2.
class EventCollision : public Event {
public:
  /// A collision of no objects at the origin.
  EventCollision() : Event(COLLISION_EVENT) {}
  /// The mover, moving towards where, ran into other.
  EventCollision(Object *mover, Object *other, Vector where)
      : Event(COLLISION_EVENT), position(where), object1(mover), object2(other) {}

  /// Where the moving object was going when it touched the other.
  Vector getPosition() const { return position; }
  /// Sets where the moving object was going.
  void setPosition(Vector where) { position = where; }
  /// The object that was moving.
  Object *getObject1() const { return object1; }
  /// Sets the object that was moving.
  void setObject1(Object *object) { object1 = object; }
  /// The object it ran into.
  Object *getObject2() const { return object2; }
  /// Sets the object it ran into.
  void setObject2(Object *object) { object2 = object; }

private:
  Vector position;
  Object *object1 = nullptr;
  Object *object2 = nullptr;
};

} // namespace zv

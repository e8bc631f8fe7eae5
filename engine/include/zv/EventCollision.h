#pragma once
// Two solid objects touch: object1 was moving towards position and ran into object2.

#include <zv/Event.h>
#include <zv/ValueTypes.h>

namespace zv {

class Object;

class EventCollision : public Event {
public:
  EventCollision() { setType(COLLISION_EVENT); }
  EventCollision(Object *mover, Object *other, Vector where)
      : position(where), object1(mover), object2(other) {
    setType(COLLISION_EVENT);
  }

  Vector getPosition() const { return position; }
  void setPosition(Vector where) { position = where; }
  Object *getObject1() const { return object1; }
  void setObject1(Object *object) { object1 = object; }
  Object *getObject2() const { return object2; }
  void setObject2(Object *object) { object2 = object; }

private:
  Vector position;
  Object *object1 = nullptr;
  Object *object2 = nullptr;
};

} // namespace zv

#include <zv/Manager.h>

#include <zv/Object.h>
#include <zv/ObjectList.h>
#include <zv/WorldManager.h>

namespace zv {

int Manager::startUp() {
  started = true;
  return 0;
}

void Manager::shutDown() {
  started = false;
}

int Manager::onEvent(const Event &event) const {
  // A walk over a copy: objects made while the event is delivered do not receive it,
  // and objects deleted meanwhile are skipped.
  WorldManager &world = WorldManager::getInstance();
  const int walk = world.beginWalk();
  int count = 0;
  while (Object *object = world.walkNext(walk)) {
    object->eventHandler(event);
    ++count;
  }
  world.endWalk();
  return count;
}

} // namespace zv

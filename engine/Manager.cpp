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
  // A copy, so that objects made while the event is delivered do not receive it.
  WorldManager &world = WorldManager::getInstance();
  const ObjectList &objects = world.beginWalk();
  int count = 0;
  for (int i = 0; i < objects.getCount(); ++i) {
    objects.get(i)->eventHandler(event);
    ++count;
  }
  world.endWalk();
  return count;
}

} // namespace zv

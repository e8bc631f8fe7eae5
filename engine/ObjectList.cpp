#include <zv/ObjectList.h>

#include <algorithm>

namespace zv {

int ObjectList::insert(Object *object) {
  if (isFull())
    return -1;
  slots.push_back(object);
  return 0;
}

int ObjectList::remove(Object *object) {
  const auto found = std::find(slots.begin(), slots.end(), object);
  if (found == slots.end())
    return -1;
  slots.erase(found);
  return 0;
}

bool ObjectList::contains(const Object *object) const {
  return std::find(slots.begin(), slots.end(), object) != slots.end();
}

} // namespace zv

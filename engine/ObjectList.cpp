#include "ObjectList.h"

#include <algorithm>

namespace zv {

ObjectList::ObjectList(const ObjectList &other) : count(other.count) {
  std::copy(other.slots.begin(), other.slots.begin() + count, slots.begin());
}

ObjectList &ObjectList::operator=(const ObjectList &other) {
  if (this == &other)
    return *this;
  count = other.count;
  std::copy(other.slots.begin(), other.slots.begin() + count, slots.begin());
  return *this;
}

int ObjectList::insert(Object *object) {
  if (count >= MAX_OBJECTS)
    return -1;
  slots[count++] = object;
  return 0;
}

int ObjectList::remove(Object *object) {
  for (int i = 0; i < count; ++i) {
    if (slots[i] == object) {
      std::copy(slots.begin() + i + 1, slots.begin() + count, slots.begin() + i);
      --count;
      return 0;
    }
  }
  return -1;
}

bool ObjectList::contains(const Object *object) const {
  return std::find(slots.begin(), slots.begin() + count, object) != slots.begin() + count;
}

} // namespace zv

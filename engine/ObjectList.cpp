/*
 * Edits a bounded list of object pointers and reports a full list or an unlisted pointer by the
 * return value. Unlike remove, forget leaves an empty slot, so the other entries keep their
 * indices.
 */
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

int ObjectList::indexOf(const Object *object) const {
  const auto found = std::find(slots.begin(), slots.end(), object);
  return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
}

bool ObjectList::forget(const Object *object, int hint) {
  // A right hint spares the search; a stale one falls back to it.
  int index = hint >= 0 && hint < getCount() && get(hint) == object ? hint : indexOf(object);
  if (index < 0)
    return false;
  slots[static_cast<std::size_t>(index)] = nullptr;
  return true;
}

} // namespace zv

#pragma once
// A list of up to MAX_OBJECTS object pointers, in insertion order, copied by value. It
// holds what it holds: an empty list costs a few words, not MAX_OBJECTS slots.

#include <cstddef>
#include <vector>

namespace zv {

class Object;

const int MAX_OBJECTS = 5000;

class ObjectList {
public:
  // 0 when inserted, -1 when the list is full.
  int insert(Object *object);
  // Removes the first equal entry, closing up the gap; -1 when it is not listed.
  int remove(Object *object);
  void clear() { slots.clear(); }
  int getCount() const { return static_cast<int>(slots.size()); }
  bool isEmpty() const { return slots.empty(); }
  bool isFull() const { return getCount() >= MAX_OBJECTS; }
  bool contains(const Object *object) const;
  Object *get(int index) const { return slots[static_cast<std::size_t>(index)]; }

private:
  // Copying assigns the entries; a list assigned again keeps its storage.
  std::vector<Object *> slots;
};

} // namespace zv

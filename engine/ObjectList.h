#pragma once
// A list of up to MAX_OBJECTS object pointers, in insertion order, copied by value.

#include <array>

namespace zv {

class Object;

const int MAX_OBJECTS = 5000;

class ObjectList {
public:
  ObjectList() = default;
  // Copies only the entries in use: most lists are far from full.
  ObjectList(const ObjectList &other);
  ObjectList &operator=(const ObjectList &other);

  // 0 when inserted, -1 when the list is full.
  int insert(Object *object);
  // Removes the first equal entry, closing up the gap; -1 when it is not listed.
  int remove(Object *object);
  void clear() { count = 0; }
  int getCount() const { return count; }
  bool isEmpty() const { return count == 0; }
  bool isFull() const { return count >= MAX_OBJECTS; }
  bool contains(const Object *object) const;
  Object *get(int index) const { return slots[index]; }

private:
  int count = 0;
  std::array<Object *, MAX_OBJECTS> slots;
};

} // namespace zv

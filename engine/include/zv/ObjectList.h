#pragma once
/// \file
/// A list of up to MAX_OBJECTS object pointers, in insertion order, copied by value. It
/// holds what it holds: an empty list costs a few words, not MAX_OBJECTS slots.

#include <cstddef>
#include <vector>

namespace zv {

class Object;

/// The most objects a list holds, and so the most objects in the world.
const int MAX_OBJECTS = 5000;

/// A list of up to MAX_OBJECTS object pointers, in insertion order, copied by value.
class ObjectList {
public:
  /// 0 when inserted, -1 when the list is full.
  int insert(Object *object);
  /// Removes the first equal entry, closing up the gap; -1 when it is not listed.
  int remove(Object *object);
  /// Empties the list.
  void clear() { slots.clear(); }
  /// The number of entries.
  int getCount() const { return static_cast<int>(slots.size()); }
  /// True when the list has no entries.
  bool isEmpty() const { return slots.empty(); }
  /// True when the list holds MAX_OBJECTS entries.
  bool isFull() const { return getCount() >= MAX_OBJECTS; }
  /// True when the object is listed.
  bool contains(const Object *object) const { return indexOf(object) >= 0; }
  /// The index of the first equal entry, or -1 when it is not listed.
  int indexOf(const Object *object) const;
  /// Sets the first entry equal to the object to none, leaving the others where they
  /// are; the entry at hint is looked at first. False when the object is not listed.
  bool forget(const Object *object, int hint);
  /// The entry at index, from 0 to getCount() - 1; the index is not checked.
  Object *get(int index) const { return slots[static_cast<std::size_t>(index)]; }

private:
  // Copying assigns the entries; a list assigned again keeps its storage.
  std::vector<Object *> slots;
};

} // namespace zv

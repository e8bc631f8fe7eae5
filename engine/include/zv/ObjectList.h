#pragma once
/// \file
/// A list of up to MAX_OBJECTS object pointers, in insertion order, copied by value. It
/// holds what it holds: an empty list costs a few words, not MAX_OBJECTS slots.

#include <cstddef>
#include <iterator>
#include <vector>

namespace zv {

class Object;

/// The most objects a list holds, and so the most objects in the world.
const int MAX_OBJECTS = 5000;

/// A list of up to MAX_OBJECTS object pointers, in insertion order, copied by value.
///
/// `for (zv::Object *object : list)` goes through the entries in list order and passes
/// over entries that are none, so it never yields none. It reads the list as it goes,
/// by index, and checks the count before every step, so a list changed during the loop
/// is never read past its end:
/// - forget() is the way to take an entry out during a loop: the others stay where they
///   are, and a forgotten entry not reached yet is passed over. A loop that forgets
///   every entry ends after the one it is at.
/// - an entry inserted during the loop is reached, at the end.
/// - remove() and clear() close the list up: the loop goes on from the next index, so
///   after a remove() at or before the entry it is at, it passes over the entry that
///   moved into that place; after a clear() it ends.
/// A copy, such as WorldManager::getAllObjects(), is not told of objects deleted after
/// it was taken: to go through the world while objects may be deleted, walk it with
/// WorldManager::beginWalk() and walkNext().
class ObjectList {
  // Goes through a list by index, passing over entries that are none. Every end is
  // equal to every iterator past the list's count, wherever the count is by then.
  template <typename List, typename Entry> class Iterator {
  public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Object *;
    using difference_type = std::ptrdiff_t;
    using pointer = Entry *;
    using reference = Entry &;

    Iterator() = default;
    Iterator(List *owner, int first) : list(owner), index(first) { passNone(); }
    /// The entry it is at; not checked, like get().
    reference operator*() const { return list->slots[static_cast<std::size_t>(index)]; }
    Iterator &operator++() {
      ++index;
      passNone();
      return *this;
    }
    Iterator operator++(int) {
      Iterator was = *this;
      ++*this;
      return was;
    }
    bool operator==(const Iterator &other) const {
      return atEnd() == other.atEnd() && (atEnd() || index == other.index);
    }
    bool operator!=(const Iterator &other) const { return !(*this == other); }

  private:
    bool atEnd() const { return !list || index >= list->getCount(); }
    void passNone() {
      while (!atEnd() && !list->get(index))
        ++index;
    }
    List *list = nullptr;
    int index = 0;
  };

public:
  /// Goes through the entries, which it may set (to none, say, as forget() does).
  using iterator = Iterator<ObjectList, Object *>;
  /// Goes through the entries of a list it cannot change.
  using const_iterator = Iterator<const ObjectList, Object *const>;

  /// Appends the object to the list; 0 when inserted, -1 when the list is full.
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
  /// The first entry that is not none; end() when there is none.
  iterator begin() { return iterator(this, 0); }
  /// Past the last entry, however the list grows or shrinks during a loop.
  iterator end() { return iterator(this, MAX_OBJECTS); }
  /// The first entry that is not none; end() when there is none.
  const_iterator begin() const { return const_iterator(this, 0); }
  /// Past the last entry, however the list grows or shrinks during a loop.
  const_iterator end() const { return const_iterator(this, MAX_OBJECTS); }

private:
  // Copying assigns the entries; a list assigned again keeps its storage.
  std::vector<Object *> slots;
};

} // namespace zv

#pragma once
// An index of the world's solid objects by the grid squares their boxes cover, so that
// finding what a box touches looks at the neighbourhood instead of the whole world.
// It answers exactly as a scan of the whole list would, in the same list order.

#include "ValueTypes.h"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zv {

class Object;

class CollisionGrid {
public:
  // A new object of the world; it comes after every object added before it.
  void add(Object *object);
  void remove(Object *object);
  // The object's position, box or solidness changed.
  void update(Object *object);
  void clear();

  // Every indexed object other than skip whose world box could touch the box, in the
  // order in which they were added; the caller tests the boxes themselves.
  void candidates(const Box &box, const Object *skip, std::vector<Object *> &out) const;

private:
  struct Span {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool everywhere = false; // too big to index, or not a number: always a candidate
    bool indexed = false;    // only solid objects are in the grid
  };
  struct Entry {
    std::uint64_t sequence = 0;
    Span span;
  };
  // The objects of one square, or of the "everywhere" list, kept in the order added.
  using Members = std::vector<std::pair<std::uint64_t, Object *>>;

  static Span spanOf(const Box &box);
  static std::int64_t key(int x, int y);
  static void join(Members &members, std::uint64_t sequence, Object *object);
  static void leave(Members &members, std::uint64_t sequence);
  void insertCells(Object *object, const Entry &entry);
  void eraseCells(const Entry &entry);

  std::unordered_map<const Object *, Entry> entries;
  std::unordered_map<std::int64_t, Members> cells;
  Members everywhere;
  std::uint64_t nextSequence = 0;
  // The member lists one query merges, reused between queries.
  mutable std::vector<const Members *> lists;
  mutable std::vector<size_t> heads;
};

} // namespace zv

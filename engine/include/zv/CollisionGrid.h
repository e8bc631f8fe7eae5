#pragma once
/// \file
/// An index of the world's solid objects by the grid squares their boxes cover, so that
/// finding what a box touches looks at the neighbourhood instead of the whole world.
/// It answers exactly as a scan of the whole list would, in the same list order.

#include <zv/ValueTypes.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace zv {

class Object;

/// The world's index of its solid objects by the squares of the grid their boxes cover.
class CollisionGrid {
public:
  /// A new object of the world; it comes after every object added before it.
  void add(Object *object);
  /// Forgets the object; an object the grid does not know is ignored.
  void remove(Object *object);
  /// The object's position, box or solidness changed.
  void update(Object *object);
  /// Forgets every object.
  void clear();

  /// Every indexed object other than skip whose world box touches or overlaps the box,
  /// in the order in which they were added. They replace whatever out held.
  void collisions(const Box &box, const Object *skip, std::vector<Object *> &out) const;

private:
  struct Span {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool everywhere = false; // too big to index, or not a number: always looked at
    bool indexed = false;    // only solid objects are in the grid
    bool operator==(const Span &o) const {
      return left == o.left && top == o.top && right == o.right && bottom == o.bottom &&
             everywhere == o.everywhere && indexed == o.indexed;
    }
  };
  struct Entry {
    std::uint64_t sequence = 0;
    Span span;
  };
  struct Member {
    std::uint64_t sequence;
    Object *object;
  };
  // The objects of one square, or of the "everywhere" list, in no particular order.
  using Members = std::vector<Member>;

  static Span spanOf(const Box &box);
  static std::int64_t key(int x, int y);
  static void leave(Members &members, const Object *object);
  void insertCells(Object *object, const Entry &entry);
  void eraseCells(const Object *object, const Entry &entry);
  // Adds the members whose boxes touch the box to the hits.
  void test(const Members &members, const Box &box, const Object *skip) const;

  std::unordered_map<const Object *, Entry> entries;
  std::unordered_map<std::int64_t, Members> cells;
  Members everywhere;
  std::uint64_t nextSequence = 0;
  // The hits of one query before they are put in order, kept between queries.
  mutable Members hits;
};

} // namespace zv

#pragma once
/// \file
/// An index of the world's objects by the grid squares their boxes and positions cover,
/// so that finding what a box touches, or what stands near a place, looks at the
/// neighbourhood instead of the whole world. It answers exactly as a scan of the whole
/// list would, in the same list order.

#include <zv/Object.h>
#include <zv/ValueTypes.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace zv {

/// The world's index of its objects by the squares of the grid they cover. Each object
/// keeps the place of its own entry, the entries hold the boxes and positions the
/// searches test, and the squares lie in one flat block that grows to cover the world.
class CollisionGrid {
public:
  /// A new object of the world; it comes after every object added before it.
  void add(Object *object);
  /// Forgets the object; an object the grid does not know is ignored.
  void remove(Object *object);
  /// The object's position, box, solidness or tags changed.
  void update(Object *object);
  /// Forgets every object.
  void clear();
  /// Whether the object is indexed.
  bool holds(const Object *object) const { return slotOf(object) >= 0; }

  /// Every solid indexed object other than skip whose world box touches or overlaps the
  /// box, in the order in which they were added. They replace whatever out held.
  void collisions(const Box &box, const Object *skip, std::vector<Object *> &out) const;
  /// Every indexed object, solid or not, with one of the tags and a world box that
  /// touches or overlaps the box, in the order in which they were added.
  void inBox(const Box &box, Tags tags, std::vector<Object *> &out) const;
  /// Every indexed object with one of the tags whose position is at most distance from
  /// where ((position - where).getLength()), in the order in which they were added.
  void near(Vector where, float distance, Tags tags, std::vector<Object *> &out) const;
  /// Every indexed object with one of the tags, in the order in which they were added.
  void tagged(Tags tags, std::vector<Object *> &out) const;

private:
  static constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
  struct Span {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool everywhere = false; // too big to index, or not a number: always looked at
    bool operator==(const Span &o) const {
      return left == o.left && top == o.top && right == o.right && bottom == o.bottom &&
             everywhere == o.everywhere;
    }
  };
  // What the searches test of one object, kept here so they never visit the object.
  struct Entry {
    Object *object = nullptr; // none while the slot is free
    std::uint64_t sequence = 0;
    Box box;
    Vector position;
    Tags tags = 0;
    bool solid = false;
    Span span; // the squares covering both the box and the position
  };
  // A box as the overlap test reads it: each far edge as the corner plus the size, in
  // float, as boxIntersectsBox() works it out, so that the answers are the same to the bit.
  struct Reach {
    float left, right, top, bottom;
    // NaN is equal to nothing, itself included.
    bool operator==(const Reach &o) const {
      return left == o.left && right == o.right && top == o.top && bottom == o.bottom;
    }
  };
  // An entry in a square, with its box beside it, so that a search reads the square
  // straight through; only its hits visit their entries.
  struct Member {
    Reach reach;
    int slot;
  };
  // The members of one square: solid ones apart, as collisions see only those.
  struct Square {
    std::vector<Member> solid;
    std::vector<Member> other;
  };
  struct Hit {
    std::uint64_t sequence = 0;
    Object *object = nullptr;
  };

  // The squares from the least to the greatest edge; false for an edge not a number.
  static bool squaresOf(const Reach &reach, Span &span);
  // The squares an entry of the box and the position is listed in.
  Span spanOf(const Reach &reach, Vector position) const;
  // The squares a search of the box looks at.
  Span queryOf(const Reach &reach) const;
  static Reach reachOf(const Box &box);
  int slotOf(const Object *object) const;
  void fill(Entry &entry, Object *object) const;
  Square *squareAt(int x, int y);
  const Square *squareAt(int x, int y) const;
  bool cover(const Span &span);
  void insertSlot(int slot);
  void eraseSlot(int slot);
  // The entry's box, moved within the squares it is in, into each of them.
  void moveReach(int slot);
  // The same through the members the last collision search noted, when they are still
  // the entry's all; false when they are not.
  bool moveOwnReach(int slot);
  // The hits of the test over the squares of the span, solid members only or all: the
  // test in the squares, whose members' boxes are numbers, and the test of the entries
  // looked at wherever they are.
  template <typename Near, typename Anywhere>
  void gather(const Span &span, bool solidOnly, Near inSquare, Anywhere anywhere) const;
  void addHit(int slot) const;
  void sortedHits(std::vector<Object *> &out) const;

  std::vector<Entry> entries;
  // Each slot's tags, none for a free one: what tagged() reads of every slot; and each
  // slot's place in the list and object, what a hit reads.
  std::vector<Tags> slotTags;
  std::vector<Hit> slotHits;
  std::vector<int> freeSlots;
  // The squares from (originX, originY), columns wide, row by row.
  std::vector<Square> squares;
  int originX = 0, originY = 0, columns = 0, rows = 0;
  Square everywhere;
  std::uint64_t nextSequence = 0;
  // The slots of one search's hits, the first hitCount of them, and the hits put in order;
  // kept between searches, so that searching allocates nothing once they have grown.
  mutable std::vector<int> hitSlots;
  mutable std::vector<Hit> hits;
  mutable size_t hitCount = 0;
  // The last search's box and its squares: a move searches the box it then stands in.
  mutable Reach lastReach{NOT_A_NUMBER, NOT_A_NUMBER, NOT_A_NUMBER, NOT_A_NUMBER};
  mutable Span lastSquares;
  // Counts the searches, so that a move knows whether the last one was its own.
  mutable std::uint64_t searches = 0;
  // Counts every change of which members the squares hold and where they lie.
  std::uint64_t layout = 0;
  // The searching object's own members met by the last collision search, which search it
  // was and the layout it saw: the move that follows rewrites their boxes without looking
  // for them.
  static constexpr int MOST_OWN_MEMBERS = 4;
  mutable const Member *ownMembers[MOST_OWN_MEMBERS + 1] = {};
  mutable int ownCount = 0;
  mutable int ownSlot = -1;
  mutable std::uint64_t ownSearch = 0;
  mutable std::uint64_t ownLayout = 0;
};

} // namespace zv

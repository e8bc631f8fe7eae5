#include "CollisionGrid.h"

#include <algorithm>

namespace zv {

namespace {
// Squares of 4 x 4 cells: a square holds the few objects of a crowded place. A power of
// two, so that dividing a coordinate by it is exact.
const float SQUARE = 4.0f;
// The squares' edges lie half a square off the multiples of their size: worlds are laid
// out in round numbers, and an object standing on a round row would lie across two
// squares' edge.
const float SQUARE_OFFSET = SQUARE / 2;
// An object over more squares than this on an axis is tested at every search instead.
const int MOST_SQUARES = 16;
// A search over more squares than this tests every entry instead.
const long long MOST_SEARCHED_SQUARES = 1024;
// The flat block of squares grows to hold what the objects cover, up to this many squares;
// objects beyond it are tested at every search.
const long long MOST_HELD_SQUARES = 1 << 18;
// Room left around what the objects cover when the block grows, so that it seldom grows.
const int GROWTH_MARGIN = 16;

inline bool squareOf(float value, int &square) {
  // Written so that a NaN fails too.
  if (!(value >= -1.0e8f && value <= 1.0e8f))
    return false;
  // Rounded down by hand, without a branch: the library's floor is a call of its own.
  const float scaled = (value + SQUARE_OFFSET) / SQUARE;
  const int whole = static_cast<int>(scaled);
  square = whole - static_cast<int>(scaled < static_cast<float>(whole));
  return true;
}

// The squares from the lesser to the greater of two values on one axis.
inline bool rangeOf(float a, float b, int &low, int &high) {
  int first = 0, second = 0;
  if (!squareOf(a, first) || !squareOf(b, second))
    return false;
  low = std::min(first, second);
  high = std::max(first, second);
  return true;
}

// Whether closed ranges overlap, as rangesOverlap() finds with the far ends worked out.
// Worked out without branches: which way a test goes is a toss-up, and a wrong guess
// costs more than the test.
inline int reachesOverlap(float a, float aFar, float b, float bFar) {
  return (static_cast<int>(b >= a) & static_cast<int>(b <= aFar)) |
         (static_cast<int>(a >= b) & static_cast<int>(a <= bFar));
}
} // namespace

[[gnu::always_inline]] inline bool CollisionGrid::squaresOf(const Reach &reach, Span &span) {
  return rangeOf(reach.left, reach.right, span.left, span.right) &&
         rangeOf(reach.top, reach.bottom, span.top, span.bottom);
}

[[gnu::always_inline]] inline CollisionGrid::Span CollisionGrid::spanOf(const Reach &reach,
                                                                        Vector position) const {
  Span span;
  // The box a move was just searched at is the one the object then stands in.
  if (reach == lastReach)
    span = lastSquares;
  else if (!squaresOf(reach, span))
    span.everywhere = true;
  if (span.everywhere)
    return span;
  // A position within the box lies within its squares, as it mostly does; a NaN is not
  // within.
  if (!(position.x >= reach.left && position.x <= reach.right && position.y >= reach.top &&
        position.y <= reach.bottom)) {
    int x = 0, y = 0;
    if (!squareOf(position.x, x) || !squareOf(position.y, y)) {
      span.everywhere = true;
      return span;
    }
    span.left = std::min(span.left, x);
    span.right = std::max(span.right, x);
    span.top = std::min(span.top, y);
    span.bottom = std::max(span.bottom, y);
  }
  span.everywhere = span.right - span.left > MOST_SQUARES || span.bottom - span.top > MOST_SQUARES;
  return span;
}

[[gnu::always_inline]] inline CollisionGrid::Span CollisionGrid::queryOf(const Reach &reach) const {
  ++searches;
  Span span;
  int left = 0, right = 0, top = 0, bottom = 0;
  if (!rangeOf(reach.left, reach.right, left, right) ||
      !rangeOf(reach.top, reach.bottom, top, bottom)) {
    span.everywhere = true;
    return span;
  }
  lastReach = reach;
  // Kept field by field from the numbers worked out: a copy of the span just written
  // would read it back whole before its parts are stored.
  lastSquares.left = span.left = left;
  lastSquares.right = span.right = right;
  lastSquares.top = span.top = top;
  lastSquares.bottom = span.bottom = bottom;
  lastSquares.everywhere = false;
  span.everywhere =
      static_cast<long long>(right - left + 1) * (bottom - top + 1) > MOST_SEARCHED_SQUARES;
  return span;
}

CollisionGrid::Reach CollisionGrid::reachOf(const Box &box) {
  return Reach{box.corner.x, box.corner.x + box.getWidth(), box.corner.y,
               box.corner.y + box.getHeight()};
}

int CollisionGrid::slotOf(const Object *object) const {
  const int slot = object->gridSlot;
  // An object the grid forgot in a clear() may still hold its old slot.
  if (slot < 0 || static_cast<size_t>(slot) >= entries.size() ||
      entries[static_cast<size_t>(slot)].object != object)
    return -1;
  return slot;
}

void CollisionGrid::fill(Entry &entry, Object *object) const {
  entry.object = object;
  entry.box = getWorldBox(object);
  entry.position = object->getPosition();
  entry.tags = object->getTags();
  entry.solid = object->isSolid();
}

CollisionGrid::Square *CollisionGrid::squareAt(int x, int y) {
  return const_cast<Square *>(static_cast<const CollisionGrid *>(this)->squareAt(x, y));
}

const CollisionGrid::Square *CollisionGrid::squareAt(int x, int y) const {
  const int column = x - originX, row = y - originY;
  if (column < 0 || column >= columns || row < 0 || row >= rows)
    return nullptr;
  return &squares[static_cast<size_t>(row) * static_cast<size_t>(columns) +
                  static_cast<size_t>(column)];
}

bool CollisionGrid::cover(const Span &span) {
  const bool empty = columns == 0;
  if (!empty && span.left >= originX && span.right < originX + columns && span.top >= originY &&
      span.bottom < originY + rows)
    return true;
  // A side that must grow grows by half the block again, so that objects walking off
  // one side make it grow a few times, not at every square.
  const long long wide = std::max(GROWTH_MARGIN, columns / 2);
  const long long high = std::max(GROWTH_MARGIN, rows / 2);
  long long left = empty ? span.left - wide : originX;
  long long top = empty ? span.top - high : originY;
  long long right = empty ? span.right + wide : originX + columns - 1LL;
  long long bottom = empty ? span.bottom + high : originY + rows - 1LL;
  if (span.left < left)
    left = span.left - wide;
  if (span.right > right)
    right = span.right + wide;
  if (span.top < top)
    top = span.top - high;
  if (span.bottom > bottom)
    bottom = span.bottom + high;
  if ((right - left + 1) * (bottom - top + 1) > MOST_HELD_SQUARES)
    return false;
  std::vector<Square> grown(static_cast<size_t>((right - left + 1) * (bottom - top + 1)));
  const int newColumns = static_cast<int>(right - left + 1);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const long long x = originX + column - left, y = originY + row - top;
      grown[static_cast<size_t>(y * newColumns + x)] =
          std::move(squares[static_cast<size_t>(row) * static_cast<size_t>(columns) +
                            static_cast<size_t>(column)]);
    }
  }
  squares = std::move(grown);
  ++layout;
  originX = static_cast<int>(left);
  originY = static_cast<int>(top);
  columns = newColumns;
  rows = static_cast<int>(bottom - top + 1);
  return true;
}

void CollisionGrid::insertSlot(int slot) {
  ++layout;
  Entry &entry = entries[static_cast<size_t>(slot)];
  entry.span = spanOf(reachOf(entry.box), entry.position);
  if (!entry.span.everywhere && !cover(entry.span))
    entry.span.everywhere = true;
  const Span &span = entry.span;
  const Member member{reachOf(entry.box), slot};
  if (span.everywhere) {
    (entry.solid ? everywhere.solid : everywhere.other).push_back(member);
    return;
  }
  for (int y = span.top; y <= span.bottom; ++y) {
    for (int x = span.left; x <= span.right; ++x) {
      Square &square = *squareAt(x, y);
      (entry.solid ? square.solid : square.other).push_back(member);
    }
  }
}

void CollisionGrid::eraseSlot(int slot) {
  ++layout;
  const Entry &entry = entries[static_cast<size_t>(slot)];
  const auto leave = [slot, &entry](Square &square) {
    std::vector<Member> &members = entry.solid ? square.solid : square.other;
    const auto found = std::find_if(members.begin(), members.end(),
                                    [slot](const Member &member) { return member.slot == slot; });
    if (found != members.end()) {
      *found = members.back();
      members.pop_back();
    }
  };
  const Span &span = entry.span;
  if (span.everywhere) {
    leave(everywhere);
    return;
  }
  for (int y = span.top; y <= span.bottom; ++y)
    for (int x = span.left; x <= span.right; ++x)
      leave(*squareAt(x, y));
}

bool CollisionGrid::moveOwnReach(int slot) {
  const Entry &entry = entries[static_cast<size_t>(slot)];
  const Span &span = entry.span;
  // The last search is the mover's own, and it looked at the squares the entry is in.
  if (slot != ownSlot || layout != ownLayout || searches != ownSearch || !(span == lastSquares) ||
      span.everywhere)
    return false;
  // Every square of the span was looked at, and each holds the entry once.
  if (static_cast<long long>(span.right - span.left + 1) * (span.bottom - span.top + 1) != ownCount)
    return false;
  const Reach reach = reachOf(entry.box);
  // The members are the grid's own, noted by a search that could not change them.
  for (int i = 0; i < ownCount; ++i)
    const_cast<Member *>(ownMembers[i])->reach = reach;
  return true;
}

void CollisionGrid::moveReach(int slot) {
  const Entry &entry = entries[static_cast<size_t>(slot)];
  const Span &span = entry.span;
  // The searches test the everywhere list's boxes from the entries themselves.
  if (span.everywhere)
    return;
  const Reach reach = reachOf(entry.box);
  for (int y = span.top; y <= span.bottom; ++y) {
    for (int x = span.left; x <= span.right; ++x) {
      Square &square = *squareAt(x, y);
      for (Member &member : entry.solid ? square.solid : square.other) {
        if (member.slot == slot) {
          member.reach = reach;
          break;
        }
      }
    }
  }
}

void CollisionGrid::add(Object *object) {
  int slot = 0;
  if (freeSlots.empty()) {
    slot = static_cast<int>(entries.size());
    entries.emplace_back();
    slotTags.push_back(0);
    slotHits.emplace_back();
  } else {
    slot = freeSlots.back();
    freeSlots.pop_back();
  }
  Entry &entry = entries[static_cast<size_t>(slot)];
  fill(entry, object);
  slotTags[static_cast<size_t>(slot)] = entry.tags;
  entry.sequence = nextSequence++;
  slotHits[static_cast<size_t>(slot)] = Hit{entry.sequence, object};
  object->gridSlot = slot;
  insertSlot(slot);
}

void CollisionGrid::remove(Object *object) {
  const int slot = slotOf(object);
  if (slot < 0)
    return;
  eraseSlot(slot);
  entries[static_cast<size_t>(slot)].object = nullptr;
  slotTags[static_cast<size_t>(slot)] = 0;
  slotHits[static_cast<size_t>(slot)] = Hit{};
  freeSlots.push_back(slot);
  object->gridSlot = -1;
}

void CollisionGrid::update(Object *object) {
  const int slot = slotOf(object);
  if (slot < 0)
    return;
  Entry &entry = entries[static_cast<size_t>(slot)];
  const Box box = getWorldBox(object);
  const Vector position = object->getPosition();
  const bool solid = object->isSolid();
  entry.tags = object->getTags();
  slotTags[static_cast<size_t>(slot)] = entry.tags;
  // Most moves stay within the same squares: then only the entry's own copy changes.
  if (solid == entry.solid && spanOf(reachOf(box), position) == entry.span) {
    entry.box = box;
    entry.position = position;
    if (!moveOwnReach(slot))
      moveReach(slot);
    return;
  }
  eraseSlot(slot);
  entry.box = box;
  entry.position = position;
  entry.solid = solid;
  insertSlot(slot);
}

void CollisionGrid::clear() {
  entries.clear();
  slotTags.clear();
  slotHits.clear();
  freeSlots.clear();
  squares.clear();
  originX = originY = columns = rows = 0;
  everywhere = Square();
  ++layout;
}

template <typename Near, typename Anywhere>
void CollisionGrid::gather(const Span &span, bool solidOnly, Near inSquare,
                           Anywhere anywhere) const {
  hitCount = 0;
  if (span.everywhere) {
    for (size_t slot = 0; slot < entries.size(); ++slot) {
      const Entry &entry = entries[slot];
      if (entry.object && (entry.solid || !solidOnly) && anywhere(entry))
        addHit(static_cast<int>(slot));
    }
    return;
  }
  // A collision's box test is cheap and a toss-up: every member is written down and the
  // count moves on only for a hit, as a branch guessed wrong costs more than the write.
  const auto lookAll = [this](const std::vector<Member> &members, auto test) {
    if (hitSlots.size() < hitCount + members.size())
      hitSlots.resize(hitCount + members.size());
    int *next = hitSlots.data() + hitCount;
    for (const Member &member : members) {
      *next = member.slot;
      next += static_cast<int>(test(member));
    }
    hitCount = static_cast<size_t>(next - hitSlots.data());
  };
  // The other searches' tests cost more than a branch, so only their hits are written;
  // written out in each of them, which the compiler would not do by itself, as most
  // squares of a wide search are empty.
  const auto lookHits = [this](const std::vector<Member> &members, auto test)
      __attribute__((always_inline)) {
    for (const Member &member : members)
      if (test(member))
        addHit(member.slot);
  };
  const auto look = [ solidOnly, &lookAll, &lookHits ](const std::vector<Member> &members,
                                                       auto test) __attribute__((always_inline)) {
    if (solidOnly)
      lookAll(members, test);
    else
      lookHits(members, test);
  };
  // Only the squares the block holds can have members: the rest were never needed.
  const int top = std::max(span.top, originY), bottom = std::min(span.bottom, originY + rows - 1);
  const int left = std::max(span.left, originX),
            right = std::min(span.right, originX + columns - 1);
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      const Square &square = *squareAt(x, y);
      look(square.solid, inSquare);
      if (!solidOnly)
        look(square.other, inSquare);
    }
  }
  const auto far = [this, &anywhere](const Member &member) {
    return anywhere(entries[static_cast<size_t>(member.slot)]);
  };
  look(everywhere.solid, far);
  if (!solidOnly)
    look(everywhere.other, far);
}

void CollisionGrid::addHit(int slot) const {
  if (hitSlots.size() <= hitCount)
    hitSlots.resize(hitCount + 1);
  hitSlots[hitCount++] = slot;
}

void CollisionGrid::sortedHits(std::vector<Object *> &out) const {
  out.clear();
  if (hitCount == 1) {
    out.push_back(slotHits[static_cast<size_t>(hitSlots[0])].object);
    return;
  }
  hits.clear();
  for (size_t i = 0; i < hitCount; ++i)
    hits.push_back(slotHits[static_cast<size_t>(hitSlots[i])]);
  // Back into list order; an object found in several squares comes out once.
  std::sort(hits.begin(), hits.end(),
            [](const Hit &a, const Hit &b) { return a.sequence < b.sequence; });
  for (size_t i = 0; i < hits.size(); ++i)
    if (i == 0 || hits[i].sequence != hits[i - 1].sequence)
      out.push_back(hits[i].object);
}

void CollisionGrid::collisions(const Box &box, const Object *skip,
                               std::vector<Object *> &out) const {
  const int skipped = slotOf(skip);
  const Reach query = reachOf(box);
  const Span span = queryOf(query);
  ownSlot = skipped;
  ownSearch = searches;
  ownLayout = layout;
  ownCount = 0;
  gather(
      span, true,
      [this, skipped, &query](const Member &member) {
        // The mover's own members are noted without a branch; past the most noted, the
        // last place is written over and the count no longer matches the squares.
        ownMembers[ownCount] = &member;
        ownCount += static_cast<int>(member.slot == skipped) &
                    static_cast<int>(ownCount < MOST_OWN_MEMBERS);
        // A box in the squares is all numbers, and so is one that finds squares.
        const Reach &other = member.reach;
        return (static_cast<int>(member.slot != skipped) &
                reachesOverlap(query.left, query.right, other.left, other.right) &
                reachesOverlap(query.top, query.bottom, other.top, other.bottom)) != 0;
      },
      [&box, skip](const Entry &entry) {
        return entry.object != skip && boxIntersectsBox(box, entry.box);
      });
  sortedHits(out);
}

void CollisionGrid::inBox(const Box &box, Tags tags, std::vector<Object *> &out) const {
  const auto test = [&box, tags](const Entry &entry) {
    return (entry.tags & tags) != 0 && boxIntersectsBox(box, entry.box);
  };
  gather(
      queryOf(reachOf(box)), false,
      [this, &test](const Member &member) {
        return test(entries[static_cast<size_t>(member.slot)]);
      },
      test);
  sortedHits(out);
}

void CollisionGrid::near(Vector where, float distance, Tags tags,
                         std::vector<Object *> &out) const {
  // A cell of room on every side, so that rounding in the box's corners loses no one
  // the distance itself would take.
  const float reach = distance + 1.0f;
  const Box around(Vector(where.x - reach, where.y - reach),
                   Vector(where.x + reach, where.y + reach));
  const auto test = [where, distance, tags](const Entry &entry) {
    return (entry.tags & tags) != 0 && (entry.position - where).getLength() <= distance;
  };
  gather(
      queryOf(reachOf(around)), false,
      [this, &test](const Member &member) {
        return test(entries[static_cast<size_t>(member.slot)]);
      },
      test);
  sortedHits(out);
}

void CollisionGrid::tagged(Tags tags, std::vector<Object *> &out) const {
  hitCount = 0;
  // Every slot is looked at, in the tags kept apart from the entries for this walk.
  for (size_t slot = 0; slot < slotTags.size(); ++slot)
    if ((slotTags[slot] & tags) != 0)
      addHit(static_cast<int>(slot));
  sortedHits(out);
}

} // namespace zv

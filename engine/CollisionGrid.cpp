#include <zv/CollisionGrid.h>

#include <zv/Object.h>

#include <algorithm>
#include <cmath>

namespace zv {

namespace {
// Squares of 4 x 4 cells: the road is one enemy wide, so a square holds the few enemies
// on four cells of it. A power of two, so that dividing a coordinate by it is exact.
const float SQUARE = 4.0f;
// A box over more squares than this on an axis is tested at every query instead.
const int MOST_SQUARES = 16;

bool squareOf(float value, int &square) {
  // Written so that a NaN fails too.
  if (!(value >= -1.0e8f && value <= 1.0e8f))
    return false;
  // Rounded down by hand: the library's floor is a call of its own on this machine.
  const float scaled = value / SQUARE;
  int whole = static_cast<int>(scaled);
  if (scaled < static_cast<float>(whole))
    --whole;
  square = whole;
  return true;
}
} // namespace

CollisionGrid::Span CollisionGrid::spanOf(const Box &box) {
  Span span;
  span.indexed = true;
  if (!squareOf(box.corner.x, span.left) || !squareOf(box.corner.y, span.top) ||
      !squareOf(box.farCorner.x, span.right) || !squareOf(box.farCorner.y, span.bottom) ||
      span.right - span.left > MOST_SQUARES || span.bottom - span.top > MOST_SQUARES)
    span.everywhere = true;
  return span;
}

std::int64_t CollisionGrid::key(int x, int y) {
  const std::uint64_t high = static_cast<std::uint32_t>(x);
  return static_cast<std::int64_t>(high << 32 | static_cast<std::uint32_t>(y));
}

void CollisionGrid::leave(Members &members, const Object *object) {
  for (Member &member : members) {
    if (member.object == object) {
      member = members.back();
      members.pop_back();
      return;
    }
  }
}

void CollisionGrid::insertCells(Object *object, const Entry &entry) {
  const Span &span = entry.span;
  if (!span.indexed)
    return;
  const Member member{entry.sequence, object};
  if (span.everywhere) {
    everywhere.push_back(member);
    return;
  }
  for (int x = span.left; x <= span.right; ++x)
    for (int y = span.top; y <= span.bottom; ++y)
      cells[key(x, y)].push_back(member);
}

void CollisionGrid::eraseCells(const Object *object, const Entry &entry) {
  const Span &span = entry.span;
  if (!span.indexed)
    return;
  if (span.everywhere) {
    leave(everywhere, object);
    return;
  }
  for (int x = span.left; x <= span.right; ++x) {
    for (int y = span.top; y <= span.bottom; ++y) {
      auto cell = cells.find(key(x, y));
      if (cell == cells.end())
        continue;
      leave(cell->second, object);
      if (cell->second.empty())
        cells.erase(cell);
    }
  }
}

void CollisionGrid::add(Object *object) {
  Entry &entry = entries[object];
  entry.sequence = nextSequence++;
  entry.span = object->isSolid() ? spanOf(getWorldBox(object)) : Span();
  insertCells(object, entry);
}

void CollisionGrid::remove(Object *object) {
  auto found = entries.find(object);
  if (found == entries.end())
    return;
  eraseCells(object, found->second);
  entries.erase(found);
}

void CollisionGrid::update(Object *object) {
  auto found = entries.find(object);
  if (found == entries.end())
    return;
  Entry &entry = found->second;
  const Span span = object->isSolid() ? spanOf(getWorldBox(object)) : Span();
  if (span == entry.span)
    return;
  eraseCells(object, entry);
  entry.span = span;
  insertCells(object, entry);
}

void CollisionGrid::clear() {
  entries.clear();
  cells.clear();
  everywhere.clear();
}

void CollisionGrid::test(const Members &members, const Box &box, const Object *skip) const {
  for (const Member &member : members)
    if (member.object != skip && boxIntersectsBox(box, getWorldBox(member.object)))
      hits.push_back(member);
}

void CollisionGrid::collisions(const Box &box, const Object *skip,
                               std::vector<Object *> &out) const {
  out.clear();
  hits.clear();
  const Span span = spanOf(box);
  if (span.everywhere) {
    for (const auto &entry : entries)
      if (entry.second.span.indexed && entry.first != skip &&
          boxIntersectsBox(box, getWorldBox(entry.first)))
        hits.push_back(Member{entry.second.sequence, const_cast<Object *>(entry.first)});
  } else {
    for (int x = span.left; x <= span.right; ++x) {
      for (int y = span.top; y <= span.bottom; ++y) {
        auto cell = cells.find(key(x, y));
        if (cell != cells.end())
          test(cell->second, box, skip);
      }
    }
    test(everywhere, box, skip);
  }
  // Back into list order; an object found in several squares comes out once.
  std::sort(hits.begin(), hits.end(),
            [](const Member &a, const Member &b) { return a.sequence < b.sequence; });
  for (size_t i = 0; i < hits.size(); ++i)
    if (i == 0 || hits[i].sequence != hits[i - 1].sequence)
      out.push_back(hits[i].object);
}

} // namespace zv

#include "CollisionGrid.h"

#include "Object.h"

#include <algorithm>
#include <cmath>

namespace zv {

namespace {
// Squares of 8 x 8 cells: a few objects each, and a power of two, so that dividing a
// coordinate by it is exact.
const float SQUARE = 8.0f;
// A box over more squares than this on an axis is checked against every query instead.
const int MOST_SQUARES = 16;

bool squareOf(float value, int &square) {
  if (!std::isfinite(value) || std::fabs(value) > 1.0e8f)
    return false;
  square = static_cast<int>(std::floor(value / SQUARE));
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

void CollisionGrid::join(Members &members, std::uint64_t sequence, Object *object) {
  const auto at = std::lower_bound(members.begin(), members.end(),
                                   std::make_pair(sequence, static_cast<Object *>(nullptr)));
  members.emplace(at, sequence, object);
}

void CollisionGrid::leave(Members &members, std::uint64_t sequence) {
  const auto at = std::lower_bound(members.begin(), members.end(),
                                   std::make_pair(sequence, static_cast<Object *>(nullptr)));
  if (at != members.end() && at->first == sequence)
    members.erase(at);
}

void CollisionGrid::insertCells(Object *object, const Entry &entry) {
  const Span &span = entry.span;
  if (!span.indexed)
    return;
  if (span.everywhere) {
    join(everywhere, entry.sequence, object);
    return;
  }
  for (int x = span.left; x <= span.right; ++x)
    for (int y = span.top; y <= span.bottom; ++y)
      join(cells[key(x, y)], entry.sequence, object);
}

void CollisionGrid::eraseCells(const Entry &entry) {
  const Span &span = entry.span;
  if (!span.indexed)
    return;
  if (span.everywhere) {
    leave(everywhere, entry.sequence);
    return;
  }
  for (int x = span.left; x <= span.right; ++x) {
    for (int y = span.top; y <= span.bottom; ++y) {
      auto cell = cells.find(key(x, y));
      if (cell == cells.end())
        continue;
      leave(cell->second, entry.sequence);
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
  eraseCells(found->second);
  entries.erase(found);
}

void CollisionGrid::update(Object *object) {
  auto found = entries.find(object);
  if (found == entries.end())
    return;
  Entry &entry = found->second;
  const Span span = object->isSolid() ? spanOf(getWorldBox(object)) : Span();
  const Span &old = entry.span;
  if (span.indexed == old.indexed && span.everywhere == old.everywhere && span.left == old.left &&
      span.top == old.top && span.right == old.right && span.bottom == old.bottom)
    return;
  eraseCells(entry);
  entry.span = span;
  insertCells(object, entry);
}

void CollisionGrid::clear() {
  entries.clear();
  cells.clear();
  everywhere.clear();
}

void CollisionGrid::candidates(const Box &box, const Object *skip,
                               std::vector<Object *> &out) const {
  out.clear();
  const Span span = spanOf(box);
  if (span.everywhere) {
    Members all;
    for (const auto &entry : entries)
      if (entry.second.span.indexed && entry.first != skip)
        all.emplace_back(entry.second.sequence, const_cast<Object *>(entry.first));
    std::sort(all.begin(), all.end());
    for (const auto &member : all)
      out.push_back(member.second);
    return;
  }
  lists.clear();
  for (int x = span.left; x <= span.right; ++x) {
    for (int y = span.top; y <= span.bottom; ++y) {
      auto cell = cells.find(key(x, y));
      if (cell != cells.end())
        lists.push_back(&cell->second);
    }
  }
  if (!everywhere.empty())
    lists.push_back(&everywhere);
  // Each list is in the order objects were added: merging them keeps that order, and an
  // object listed in several squares comes out once.
  heads.assign(lists.size(), 0);
  std::uint64_t last = 0;
  bool any = false;
  for (;;) {
    size_t best = lists.size();
    for (size_t i = 0; i < lists.size(); ++i)
      if (heads[i] < lists[i]->size() &&
          (best == lists.size() || (*lists[i])[heads[i]].first < (*lists[best])[heads[best]].first))
        best = i;
    if (best == lists.size())
      return;
    const auto &member = (*lists[best])[heads[best]++];
    if (any && member.first == last)
      continue;
    any = true;
    last = member.first;
    if (member.second != skip)
      out.push_back(member.second);
  }
}

} // namespace zv

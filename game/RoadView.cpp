#include "RoadView.h"

#include "Path.h"
#include "PathState.h"
#include "PerGame.h"
#include "ScreenRules.h"
#include "ScreenSpace.h"
#include <zv/WorldManager.h>

#include <cmath>
#include <vector>

namespace {

// A centred node is drawn from half a cell less than half its size above its position.
const float NODE_TOP = PATH_STEP_Y / 2 - 0.5f;
const float NODE_LEFT = PATH_STEP_X / 2 - 0.5f;

struct RoadFollow {
  bool following = true;
  const Path *tail = nullptr; // the road's last node when the view last looked
  bool goalInSight = false;   // whether its goal was in sight then
};

// Which end of the road the view keeps when both do not fit.
enum class Keep { ENTRANCE, GOAL };

// The nodes from the entrance to the end marker; none when there is no road.
std::vector<const Path *> road() {
  std::vector<const Path *> nodes;
  // A road could not hold more nodes than the world holds objects.
  const size_t limit = 5000;
  for (const Path *node = getPathState().head; node && nodes.size() < limit; node = node->getNext())
    nodes.push_back(node);
  return nodes;
}

bool overlapsInside(const zv::Box &a, const zv::Box &b) {
  return a.corner.x < b.farCorner.x && b.corner.x < a.farCorner.x && a.corner.y < b.farCorner.y &&
         b.corner.y < a.farCorner.y;
}

// The cells a node is drawn on, in world cells, as a view object's screen box is taken:
// the cell at column c spans c - 0.5 to c + 0.5. Of the entrance, the part in the world.
zv::Box drawnBox(const Path &node) {
  const zv::Vector at = node.getPosition();
  zv::Box box(
      zv::Vector(at.x - NODE_LEFT - 0.5f, at.y - NODE_TOP - 0.5f),
      zv::Vector(at.x - NODE_LEFT + PATH_STEP_X - 0.5f, at.y - NODE_TOP + PATH_STEP_Y - 0.5f));
  const float worldLeft = zv::WorldManager::getInstance().getBoundary().corner.x - 0.5f;
  box.corner.x = std::fmax(box.corner.x, worldLeft);
  return box;
}

// Nodes and the HUD's boxes as the search for a place of the view looks at them.
class Sight {
public:
  Sight() : hud(hudBoxes()) {
    const zv::Box view = zv::WorldManager::getInstance().getView();
    width = view.getWidth();
    rows = wholeRows();
  }

  bool clear(const zv::Box &world, float cornerX, float cornerY) const {
    const zv::Box box = onScreen(world, cornerX, cornerY);
    if (box.corner.x < -0.5f || box.corner.y < -0.5f || box.farCorner.x > width - 0.5f ||
        box.farCorner.y > rows - 0.5f)
      return false;
    return !underHud(world, cornerX, cornerY);
  }
  bool underHud(const zv::Box &world, float cornerX, float cornerY) const {
    const zv::Box box = onScreen(world, cornerX, cornerY);
    for (const zv::Box &taken : hud)
      if (overlapsInside(taken, box))
        return true;
    return false;
  }

private:
  static zv::Box onScreen(const zv::Box &world, float cornerX, float cornerY) {
    return zv::Box(world.corner - zv::Vector(cornerX, cornerY),
                   world.farCorner - zv::Vector(cornerX, cornerY));
  }

  std::vector<zv::Box> hud;
  float width = 0;
  float rows = 0;
};

// The old placement: the view's left edge on the world's, the top row that keeps the
// entrance clear of the HUD's rows and shows the most nodes.
void showRoadFromTheLeft(const std::vector<const Path *> &nodes) {
  zv::WorldManager &world = zv::WorldManager::getInstance();
  const zv::Box view = world.getView();
  const zv::Box boundary = world.getBoundary();
  const float height = view.getHeight();
  const float left = boundary.corner.x;

  float highest = nodes.front()->getPosition().y;
  float lowest = highest;
  for (const Path *node : nodes) {
    highest = std::fmin(highest, node->getPosition().y);
    lowest = std::fmax(lowest, node->getPosition().y);
  }
  // The view's top row that puts the road's rows in the middle of the screen.
  const float centred = (highest + lowest) / 2 + 0.5f - height / 2;

  // Every whole row within the world that keeps the entrance on the screen, tried in turn.
  const Path &entrance = *nodes.front();
  const float entranceTop = entrance.getPosition().y - NODE_TOP;
  const float first = std::fmax(boundary.corner.y, std::ceil(entranceTop + PATH_STEP_Y - height +
                                                             static_cast<float>(HUD_ROWS)));
  const float last = std::fmin(boundary.farCorner.y - height,
                               std::floor(entranceTop - static_cast<float>(HUD_ROWS)));
  float best = view.corner.y;
  int bestCount = -1;
  for (float top = first; top <= last; ++top) {
    int count = 0;
    for (const Path *node : nodes)
      count += isNodeInView(*node, left, top) ? 1 : 0;
    if (count > bestCount ||
        (count == bestCount && std::fabs(top - centred) < std::fabs(best - centred))) {
      best = top;
      bestCount = count;
    }
  }
  world.setViewPosition(zv::Vector(left + view.getWidth() / 2, best + height / 2));
}

// How well a place of the view shows the road; the greater, the better.
struct Showing {
  int ends = -1;  // both ends in sight 4, the end kept 3 (the entrance 2 when the goal is
                  // under a HUD box), the other 1, neither 0
  int nodes = -1; // nodes clear
  float off = 0;  // how far the view's centre is from the road's
  bool betterThan(const Showing &other) const {
    if (ends != other.ends)
      return ends > other.ends;
    if (nodes != other.nodes)
      return nodes > other.nodes;
    return off < other.off;
  }
};

// Every whole cell within the world for the view's corner that could keep the goal in
// sight, and every one on the world's left edge, which alone keeps the entrance.
void showRoadInSight(const std::vector<const Path *> &nodes, Keep keep) {
  zv::WorldManager &world = zv::WorldManager::getInstance();
  const zv::Box view = world.getView();
  const zv::Box boundary = world.getBoundary();
  const Sight sight;
  std::vector<zv::Box> boxes;
  boxes.reserve(nodes.size());
  zv::Vector low = nodes.front()->getPosition(), high = low;
  for (const Path *node : nodes) {
    boxes.push_back(drawnBox(*node));
    low = zv::Vector(std::fmin(low.x, node->getPosition().x),
                     std::fmin(low.y, node->getPosition().y));
    high = zv::Vector(std::fmax(high.x, node->getPosition().x),
                      std::fmax(high.y, node->getPosition().y));
  }
  const zv::Vector middle = (low + high) * 0.5f;
  const zv::Vector size(view.getWidth(), view.getHeight());
  const size_t goal = boxes.size() - 1;

  const auto judge = [&](float x, float y) {
    Showing showing;
    showing.nodes = 0;
    for (const zv::Box &box : boxes)
      showing.nodes += sight.clear(box, x, y) ? 1 : 0;
    // The entrance stands clear of the HUD's rows too, where the player looks for it.
    const bool entrance = sight.clear(boxes[0], x, y) && isNodeInView(*nodes.front(), x, y);
    const bool end = sight.clear(boxes[goal], x, y);
    if (entrance && end)
      showing.ends = 4;
    else if (keep == Keep::GOAL)
      showing.ends = end ? 3 : entrance ? 1 : 0;
    else
      showing.ends = entrance ? (sight.underHud(boxes[goal], x, y) ? 2 : 3) : end ? 1 : 0;
    showing.off = std::hypot(x + size.x / 2 - middle.x, y + size.y / 2 - middle.y);
    return showing;
  };
  // The corners that could keep the goal in sight, within the world.
  const zv::Vector goalAt = nodes.back()->getPosition();
  const float fromX = std::fmax(boundary.corner.x, std::floor(goalAt.x - size.x));
  const float toX = std::fmin(boundary.farCorner.x - size.x, std::ceil(goalAt.x));
  const float fromY = std::fmax(boundary.corner.y, std::floor(goalAt.y - size.y));
  const float toY = std::fmin(boundary.farCorner.y - size.y, std::ceil(goalAt.y));
  Showing best;
  zv::Vector bestCorner = view.corner;
  for (float y = fromY; y <= toY; ++y)
    for (float x = fromX; x <= toX; ++x) {
      const Showing showing = judge(x, y);
      if (showing.betterThan(best)) {
        best = showing;
        bestCorner = zv::Vector(x, y);
      }
    }
  for (float y = boundary.corner.y; y <= boundary.farCorner.y - size.y; ++y) {
    const Showing showing = judge(boundary.corner.x, y);
    if (showing.betterThan(best)) {
      best = showing;
      bestCorner = zv::Vector(boundary.corner.x, y);
    }
  }
  world.setViewPosition(bestCorner + size * 0.5f);
}

} // namespace

bool isNodeInView(const Path &node, float cornerX, float cornerY) {
  const zv::Box view = zv::WorldManager::getInstance().getView();
  const float top = node.getPosition().y - NODE_TOP - cornerY;
  const float left = node.getPosition().x - NODE_LEFT - cornerX;
  // The entrance sits on the world's left edge, its left half outside: its position
  // is what has to be on the screen.
  const bool across = left + PATH_STEP_X <= view.getWidth() && node.getPosition().x >= cornerX;
  return across && top >= static_cast<float>(HUD_ROWS) &&
         top + PATH_STEP_Y <= view.getHeight() - static_cast<float>(HUD_ROWS);
}

bool isNodeInSight(const Path &node, float cornerX, float cornerY) {
  return Sight().clear(drawnBox(node), cornerX, cornerY);
}

namespace {

bool isGoalInSight() {
  const Path *goal = getPathState().end;
  const zv::Box view = zv::WorldManager::getInstance().getView();
  return goal && isNodeInSight(*goal, view.corner.x, view.corner.y);
}

void placeOnRoad(Keep keep) {
  const std::vector<const Path *> nodes = road();
  RoadFollow &follow = perGame<RoadFollow>();
  follow.following = true;
  follow.tail = getPathState().tail;
  if (!nodes.empty()) {
    if (screenRules().roadInSight)
      showRoadInSight(nodes, keep);
    else
      showRoadFromTheLeft(nodes);
  }
  follow.goalInSight = isGoalInSight();
}

} // namespace

void showRoad() {
  placeOnRoad(Keep::ENTRANCE);
}

void stopFollowingRoad() {
  perGame<RoadFollow>().following = false;
}

bool followRoad() {
  RoadFollow &follow = perGame<RoadFollow>();
  const PathState &state = getPathState();
  if (!screenRules().roadInSight || !follow.following || follow.tail == state.tail)
    return false;
  follow.tail = state.tail;
  const bool wasInSight = follow.goalInSight;
  follow.goalInSight = isGoalInSight();
  if (!wasInSight || follow.goalInSight)
    return false;
  const zv::Vector before = zv::WorldManager::getInstance().getView().corner;
  placeOnRoad(Keep::GOAL);
  const zv::Vector after = zv::WorldManager::getInstance().getView().corner;
  return after.x != before.x || after.y != before.y;
}

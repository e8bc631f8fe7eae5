#include "RoadView.h"

#include "Path.h"
#include "PathState.h"
#include <zv/WorldManager.h>

#include <cmath>
#include <vector>

namespace {

// A centred node is drawn from half a cell less than half its size above its position.
const float NODE_TOP = PATH_STEP_Y / 2 - 0.5f;
const float NODE_LEFT = PATH_STEP_X / 2 - 0.5f;

// The nodes from the entrance to the end marker; none when there is no road.
std::vector<const Path *> road() {
  std::vector<const Path *> nodes;
  // A road could not hold more nodes than the world holds objects.
  const size_t limit = 5000;
  for (const Path *node = getPathState().head; node && nodes.size() < limit; node = node->getNext())
    nodes.push_back(node);
  return nodes;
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

void showRoad() {
  zv::WorldManager &world = zv::WorldManager::getInstance();
  const std::vector<const Path *> nodes = road();
  if (nodes.empty())
    return;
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

/*
 * Grows the enemies' road one node at a time and draws its tiles. A node's kind joins the
 * direction it is entered in to the one it is left in, so the tail's kind alone decides where the
 * next node goes. extendPath() takes that step, lets chooseKind() pick a way on that is free and
 * within bounds, then links the node in and moves the end node ahead of it. The tail and the end
 * node are held in the PathState.
 */
#include "Path.h"

#include "PathState.h"
#include "PerGame.h"
#include <zv/DisplayManager.h>
#include <zv/GameManager.h>
#include <zv/LogManager.h>
#include <zv/ResourceManager.h>
#include <zv/Sprite.h>
#include <zv/WorldManager.h>

PathState &getPathState() {
  return perGame<PathState>();
}

Path::Path() {
  setType("Path");
  setSolidness(zv::SPECTRAL);
  setAltitude(0);
  setSprite(zv::ResourceManager::getInstance().getSprite("path"));
  setSpriteSlowdown(0);
  setPosition(zv::Vector(0, 0));
}

void Path::draw() {
  zv::Sprite *tiles = getSprite();
  if (!tiles)
    return;
  if (kind == UNDEFINED_PATH) {
    zv::LogManager::getInstance().writeLog("WARN  Failed to load path of undefined direction");
    return;
  }
  // The kind is also the frame's index in the sprite, so the sprite's frames must stand in the
  // order of the PathKind values.
  if (const zv::Frame *tile = tiles->getFrameToDraw(kind))
    zv::DisplayManager::getInstance().drawFrame(getPosition(), *tile, isCentered(),
                                                tiles->getColor(), '0', false);
}

// The way in plays no part. An unknown kind gives NO_DIRECTION, on which extendPath() gives up and
// stepOf() stays in place.
TravelDirection exitDirection(int kind) {
  switch (kind) {
  case UP_TO_RIGHT:
  case DOWN_TO_RIGHT:
  case RIGHT_TO_RIGHT:
    return TRAVEL_RIGHT;
  case UP_TO_LEFT:
  case LEFT_TO_LEFT:
  case DOWN_TO_LEFT:
    return TRAVEL_LEFT;
  case LEFT_TO_DOWN:
  case DOWN_TO_DOWN:
  case RIGHT_TO_DOWN:
    return TRAVEL_DOWN;
  case UP_TO_UP:
  case LEFT_TO_UP:
  case RIGHT_TO_UP:
    return TRAVEL_UP;
  default:
    return NO_DIRECTION;
  }
}

zv::Vector stepOf(TravelDirection direction) {
  switch (direction) {
  case TRAVEL_RIGHT:
    return zv::Vector(PATH_STEP_X, 0);
  case TRAVEL_LEFT:
    return zv::Vector(-PATH_STEP_X, 0);
  // Down is the growing y, as on the screen.
  case TRAVEL_DOWN:
    return zv::Vector(0, PATH_STEP_Y);
  case TRAVEL_UP:
    return zv::Vector(0, -PATH_STEP_Y);
  default:
    return zv::Vector(0, 0);
  }
}

// Returns 0 with one node added, or -1 with the road as it was: the tail is relinked only after
// the last test, and a node already made is marked for deletion. state.end must be set whenever
// there is a tail.
int extendPath(PathState &state) {
  if (!state.tail)
    return -1;
  zv::WorldManager &world = zv::WorldManager::getInstance();
  Path *node = new Path();
  const TravelDirection travel = exitDirection(state.tail->getKind());
  if (travel == NO_DIRECTION) {
    world.markForDelete(node);
    return -1;
  }
  const zv::Vector place = state.tail->getPosition() + stepOf(travel);
  node->setPosition(place);
  // A place out of bounds skips the test for being free, so a road may come in from beyond the
  // edge; chooseKind() still wants the step after it inside.
  if (isInPathBounds(place) && !isPathSpotFree(node, place)) {
    world.markForDelete(node);
    return -1;
  }
  const int kind = chooseKind(travel, node, place);
  if (kind == -1) {
    world.markForDelete(node);
    return -1;
  }
  node->setKind(kind);
  state.tail->setNext(node);
  state.tail = node;
  node->setNext(state.end);
  // The end node goes where the road leaves the new node, the spot chooseKind() has just tested:
  // after LEFT_TO_DOWN it lies PATH_STEP_Y below.
  state.end->setPosition(node->getPosition() + stepOf(exitDirection(kind)));
  return 0;
}

namespace {

struct Candidate {
  TravelDirection direction;
  PathKind kind;
};

// The three ways on from a node reached travelling in each direction, in the order they
// are tried for r = 0, r = 1 or 2, and r = 3.
const Candidate CANDIDATES[4][3][3] = {
    // travelling left
    {{{TRAVEL_UP, LEFT_TO_UP}, {TRAVEL_LEFT, LEFT_TO_LEFT}, {TRAVEL_DOWN, LEFT_TO_DOWN}},
     {{TRAVEL_LEFT, LEFT_TO_LEFT}, {TRAVEL_DOWN, LEFT_TO_DOWN}, {TRAVEL_UP, LEFT_TO_UP}},
     {{TRAVEL_DOWN, LEFT_TO_DOWN}, {TRAVEL_LEFT, LEFT_TO_LEFT}, {TRAVEL_UP, LEFT_TO_UP}}},
    // travelling down
    {{{TRAVEL_RIGHT, DOWN_TO_RIGHT}, {TRAVEL_DOWN, DOWN_TO_DOWN}, {TRAVEL_LEFT, DOWN_TO_LEFT}},
     {{TRAVEL_DOWN, DOWN_TO_DOWN}, {TRAVEL_LEFT, DOWN_TO_LEFT}, {TRAVEL_RIGHT, DOWN_TO_RIGHT}},
     {{TRAVEL_LEFT, DOWN_TO_LEFT}, {TRAVEL_RIGHT, DOWN_TO_RIGHT}, {TRAVEL_DOWN, DOWN_TO_DOWN}}},
    // travelling right
    {{{TRAVEL_UP, RIGHT_TO_UP}, {TRAVEL_RIGHT, RIGHT_TO_RIGHT}, {TRAVEL_DOWN, RIGHT_TO_DOWN}},
     {{TRAVEL_RIGHT, RIGHT_TO_RIGHT}, {TRAVEL_DOWN, RIGHT_TO_DOWN}, {TRAVEL_UP, RIGHT_TO_UP}},
     {{TRAVEL_DOWN, RIGHT_TO_DOWN}, {TRAVEL_UP, RIGHT_TO_UP}, {TRAVEL_RIGHT, RIGHT_TO_RIGHT}}},
    // travelling up
    {{{TRAVEL_LEFT, UP_TO_LEFT}, {TRAVEL_UP, UP_TO_UP}, {TRAVEL_RIGHT, UP_TO_RIGHT}},
     {{TRAVEL_UP, UP_TO_UP}, {TRAVEL_RIGHT, UP_TO_RIGHT}, {TRAVEL_LEFT, UP_TO_LEFT}},
     {{TRAVEL_RIGHT, UP_TO_RIGHT}, {TRAVEL_LEFT, UP_TO_LEFT}, {TRAVEL_UP, UP_TO_UP}}},
};

} // namespace

int chooseKind(TravelDirection direction, Path *node, zv::Vector place) {
  // NO_DIRECTION has no row in CANDIDATES, whose rows need the directions left, down, right and up
  // to be 0 to 3.
  if (direction == NO_DIRECTION)
    return -1;
  const int r = zv::GameManager::getInstance().getRandom().below(4);
  // Two of the four values share order 1, which tries straight on first. Travelling left with r =
  // 2, the tries are left, down, up.
  const int order = r == 0 ? 0 : (r == 3 ? 2 : 1);
  for (const Candidate &candidate : CANDIDATES[direction][order]) {
    const zv::Vector next = place + stepOf(candidate.direction);
    if (isPathSpotFree(node, next) && isInPathBounds(next))
      return candidate.kind;
  }
  // All three ways are blocked, and extendPath() drops the node.
  return -1;
}

bool isPathSpotFree(Path *node, zv::Vector place) {
  zv::WorldManager &world = zv::WorldManager::getInstance();
  const Path *end = getPathState().end;
  const zv::ObjectList objects = world.getAllObjects();
  for (int i = 0; i < objects.getCount(); ++i) {
    const zv::Object *object = objects.get(i);
    // extendPath() leaves the end node on the very spot the next node will take, so counting it
    // here would refuse that spot.
    if (object == node || object == end)
      continue;
    if (object->getType() == "Path" && object->getPosition() == place)
      return false;
  }
  return world.getCollisions(node, place).isEmpty();
}

bool isInPathBounds(zv::Vector place) {
  const zv::Box boundary = zv::WorldManager::getInstance().getBoundary();
  // The near edges keep a margin of one step, while the far edges themselves still count as
  // inside. Width and height serve as far edges, which fits a boundary starting at (0, 0).
  return place.x >= PATH_STEP_X && place.x <= boundary.getWidth() && place.y >= PATH_STEP_Y &&
         place.y <= boundary.getHeight();
}

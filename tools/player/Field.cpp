/*
 * Reads the running game's state from the world's object list, the bank and the path list, and
 * turns an automated player's choices into scripted input. pixelOf and reticleAt convert between
 * world positions and window pixels through the current view corner, so their results hold only
 * until the view scrolls. isFree and both Hands actions go through pixelOf, so a spot is tested at
 * the pixel that is later clicked. beginPass has to come first in a pass, since it releases the
 * button and keys left down by the last one.
 */
#include "Field.h"

#include "Bank.h"
#include "Path.h"
#include "PathState.h"
#include "Reticle.h"
#include "Tower.h"
#include "TowerKind.h"
#include <zv/DisplayManager.h>
#include <zv/InputManager.h>
#include <zv/WorldManager.h>
#include <zv/testing/ScriptedInput.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const Reticle *findReticle() {
  const zv::ObjectList &objects = zv::WorldManager::getInstance().getObjects();
  for (int i = 0; i < objects.getCount(); ++i)
    if (const auto *reticle = dynamic_cast<const Reticle *>(objects.get(i)))
      return reticle;
  return nullptr;
}

bool samePlace(zv::Vector a, zv::Vector b) {
  return a.x == b.x && a.y == b.y;
}

} // namespace

namespace field {

int money() {
  return Bank::getInstance().getValue();
}

std::vector<const Tower *> towers() {
  std::vector<const Tower *> found;
  const zv::ObjectList &objects = zv::WorldManager::getInstance().getObjects();
  for (int i = 0; i < objects.getCount(); ++i)
    if (const auto *tower = dynamic_cast<const Tower *>(objects.get(i)))
      found.push_back(tower);
  return found;
}

std::vector<zv::Vector> road() {
  std::vector<zv::Vector> nodes;
  // The node of kind PATH_END is left out, and a null head gives an empty road.
  for (const Path *node = getPathState().head; node && node->getKind() != PATH_END;
       node = node->getNext())
    nodes.push_back(node->getPosition());
  return nodes;
}

std::vector<zv::Vector> placesAlongRoad() {
  const std::vector<zv::Vector> nodes = road();
  std::vector<zv::Vector> places;
  for (zv::Vector node : nodes)
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const zv::Vector place = node + zv::Vector(static_cast<float>(dx) * PATH_STEP_X,
                                                   static_cast<float>(dy) * PATH_STEP_Y);
        int x = 0, y = 0;
        const auto is = [place](zv::Vector other) { return samePlace(other, place); };
        // The offset 0,0 yields the node itself, which the first none_of drops along with
        // neighbouring nodes; the second drops a place already found from an earlier node.
        if (pixelOf(place, x, y) && std::none_of(nodes.begin(), nodes.end(), is) &&
            std::none_of(places.begin(), places.end(), is))
          places.push_back(place);
      }
  return places;
}

zv::Vector reticleAt(int x, int y) {
  return zv::InputManager::pixelsToCells(x, y) + zv::WorldManager::getInstance().getView().corner;
}

bool pixelOf(zv::Vector where, int &x, int &y) {
  const zv::DisplayManager &display = zv::DisplayManager::getInstance();
  const float cellWidth = static_cast<float>(display.getHorizontalPixels()) /
                          static_cast<float>(display.getHorizontal());
  const float cellHeight =
      static_cast<float>(display.getVerticalPixels()) / static_cast<float>(display.getVertical());
  const zv::Vector cell = where - zv::WorldManager::getInstance().getView().corner;
  // Rounds to the nearest pixel: with 800 pixels over 80 columns a cell is 10 wide, so 3.26 cells
  // in gives 33. Both outputs are written even when the result is false.
  x = static_cast<int>(std::lround(cell.x * cellWidth));
  y = static_cast<int>(std::lround(cell.y * cellHeight));
  return x >= 0 && y >= 0 && x < display.getHorizontalPixels() && y < display.getVerticalPixels();
}

bool isFree(zv::Vector where) {
  const Reticle *reticle = findReticle();
  int x = 0, y = 0;
  if (!reticle || !pixelOf(where, x, y) || zv::WorldManager::getInstance().getObjects().isFull())
    return false;
  // The reticle's own box, moved to where the pointer would put it.
  const zv::Vector shift = reticleAt(x, y) - reticle->getPosition();
  // Going to a pixel and back puts the rounding into the shift, so the box tested is the one a
  // click there would give.
  const zv::Box box = zv::getWorldBox(reticle);
  return reticle->isPlaceFree(zv::Box(box.corner + shift, box.farCorner + shift));
}

// Infinity for a tower without a kind makes a check of money against the price fail.
double nextLevelPrice(const Tower &tower) {
  return tower.getKind() ? upgradePrice(*tower.getKind(), tower.getLevel())
                         : std::numeric_limits<double>::infinity();
}

} // namespace field

void Hands::beginPass() {
  input.releaseButton(zv::LEFT);
  for (zv::Key key : held)
    input.releaseKey(key);
  held.clear();
}

void Hands::press(zv::Key key) {
  input.queueKeyPress(key);
}

void Hands::hold(zv::Key key) {
  input.holdKey(key);
  held.push_back(key);
}

bool Hands::build(const TowerKind &kind, zv::Vector where) {
  int x = 0, y = 0;
  if (!field::pixelOf(where, x, y))
    return false;
  // Nothing is queued until the place is known to be on the screen, so a failed call leaves the
  // pass's input untouched.
  input.queuePointerMove(x, y);
  input.queueKeyPress(kind.key);
  // Held, the button presses where the pointer stands at the end of the pass's events.
  input.holdButton(zv::LEFT);
  return true;
}

bool Hands::upgrade(const Tower &tower) {
  int x = 0, y = 0;
  if (!field::pixelOf(tower.getPosition(), x, y))
    return false;
  // Escape goes ahead of the click so that a kind still chosen from an earlier build is dropped
  // first.
  input.queueKeyPress(zv::ESCAPE);
  input.queuePointerMove(x, y);
  input.queueButtonPress(zv::LEFT, x, y);
  return true;
}

#include "ReticleHints.h"

#include <zv/DisplayManager.h>
#include <zv/ViewObject.h>
#include <zv/WorldManager.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// About one dot every two cells of the ring, and never fewer than these.
const int MIN_RING_DOTS = 8;
const float PI = 3.14159265f;

// The screen boxes of the view objects, which the ring leaves as they are.
std::vector<zv::Box> hudBoxes() {
  static std::vector<zv::Object *> views;
  zv::WorldManager::getInstance().findTagged(zv::VIEW_OBJECT_TAG, views);
  std::vector<zv::Box> boxes;
  boxes.reserve(views.size());
  for (const zv::Object *view : views)
    boxes.push_back(static_cast<const zv::ViewObject *>(view)->getScreenBox());
  return boxes;
}

bool onHud(const std::vector<zv::Box> &boxes, zv::Vector cell) {
  return std::any_of(boxes.begin(), boxes.end(), [cell](const zv::Box &box) {
    return zv::boxIntersectsBox(box, zv::Box(cell, cell));
  });
}

} // namespace

void drawRangeRing(zv::Vector centre, float range, zv::Color color) {
  const zv::DisplayManager &display = zv::DisplayManager::getInstance();
  const zv::Vector corner = zv::WorldManager::getInstance().getView().corner;
  const std::vector<zv::Box> hud = hudBoxes();
  const int dots = std::max(MIN_RING_DOTS, static_cast<int>(PI * range));
  for (int i = 0; i < dots; ++i) {
    const float angle = 2 * PI * static_cast<float>(i) / static_cast<float>(dots);
    // Each dot on a whole cell of the screen, so the ring reads as one line of dots.
    const float x = std::round(centre.x + range * std::cos(angle) - corner.x);
    const float y = std::round(centre.y + range * std::sin(angle) - corner.y);
    if (!onHud(hud, zv::Vector(x, y)))
      display.drawCh(zv::Vector(corner.x + x, corner.y + y), '.', color, true);
  }
}

void drawPausedSign() {
  const zv::Box view = zv::WorldManager::getInstance().getView();
  const zv::Vector middle(view.corner.x + view.getWidth() / 2,
                          view.corner.y + view.getHeight() / 2);
  zv::DisplayManager::getInstance().drawString(middle, "Paused", zv::CENTER_JUSTIFIED, zv::WHITE,
                                               false);
}

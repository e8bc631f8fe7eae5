#include "ReticleHints.h"

#include "ScreenSpace.h"

#include <zv/DisplayManager.h>
#include <zv/WorldManager.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// About one dot every two cells of the ring, and never fewer than these.
const int MIN_RING_DOTS = 8;
const float PI = 3.14159265f;

bool onHud(const std::vector<zv::Box> &boxes, zv::Vector cell) {
  return std::any_of(boxes.begin(), boxes.end(), [cell](const zv::Box &box) {
    return zv::boxIntersectsBox(box, zv::Box(cell, cell));
  });
}

} // namespace

void drawRangeRing(zv::Vector centre, float range, zv::Color color) {
  const zv::DisplayManager &display = zv::DisplayManager::getInstance();
  const zv::Vector corner = zv::WorldManager::getInstance().getView().corner;
  // Only the HUD's boxes within the ring's reach can hold one of its dots, each rounded to
  // a cell less than one from the ring.
  const zv::Vector middle = centre - corner;
  const zv::Box reach(middle - zv::Vector(range + 1, range + 1),
                      middle + zv::Vector(range + 1, range + 1));
  std::vector<zv::Box> hud = hudBoxes();
  hud.erase(
      std::remove_if(hud.begin(), hud.end(),
                     [&reach](const zv::Box &box) { return !zv::boxIntersectsBox(box, reach); }),
      hud.end());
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
  const std::vector<PanelLine> lines = {{"Paused", zv::WHITE, true}};
  const zv::Vector size = panelSize(lines);
  // The word centred in the middle of the view, as far as the HUD leaves it there.
  const zv::Vector middle = view.getCentre() - view.corner;
  drawPanel(middle - zv::Vector(static_cast<float>(static_cast<int>(size.x) / 2), 1), lines,
            zv::WHITE);
}

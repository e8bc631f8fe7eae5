#include "HealthBar.h"

#include "Enemy.h"
#include <zv/DisplayManager.h>

#include <algorithm>

HealthBarLook healthBarLook(int health, int startHealth) {
  // Rounded up, so that an enemy with any health left shows some of it.
  int full = 0;
  if (health > 0 && startHealth > 0)
    full = static_cast<int>(std::min<long long>(
        HEALTH_BAR_CELLS,
        (static_cast<long long>(health) * HEALTH_BAR_CELLS + startHealth - 1) / startHealth));
  HealthBarLook look;
  look.cells = std::string(static_cast<size_t>(full), '-') +
               std::string(static_cast<size_t>(HEALTH_BAR_CELLS - full), '.');
  look.color = full == HEALTH_BAR_CELLS ? zv::GREEN : full > 1 ? zv::YELLOW : zv::RED;
  return look;
}

void drawHealthBar(const Enemy &enemy) {
  const HealthBarLook look = healthBarLook(enemy.getHealth(), enemy.getStartHealth());
  // The row just under the box, which is the picture's size. Thin glyphs, and only the
  // glyphs, in the upper half of the row: the road's kerb, half a row lower, stays whole.
  const zv::Vector at = enemy.getPosition() + zv::Vector(0, enemy.getBox().farCorner.y + 0.5f);
  zv::DisplayManager::getInstance().drawString(at, look.cells, zv::CENTER_JUSTIFIED, look.color,
                                               true);
}

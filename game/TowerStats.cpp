#include "TowerStats.h"

#include "Bank.h"
#include "Tower.h"
#include "TowerKind.h"
#include <zv/GameManager.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

namespace {

struct Values {
  int level;
  int damage;
  float range;
  int cooldown;
};

// A tower fires, then waits its cooldown's steps: one shot every cooldown + 1 steps. In
// milliseconds, which need no decimal point: the ring around the reticle is of dots.
int shotMilliseconds(int cooldown) {
  return (cooldown + 1) * zv::GameManager::getInstance().getPassMilliseconds();
}

std::string cells(float range) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(range));
  return text;
}

std::string title(const TowerKind &kind) {
  std::string name = std::string(kind.name) + " tower";
  name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

std::vector<PanelLine> stats(const TowerKind &kind, const Values &now, std::string heading) {
  // The next level as the upgrade makes it.
  const int damage = now.damage + now.damage / 2;
  const float range = now.range + kind.rangeIncrease;
  const int cooldown = std::max(1, now.cooldown - kind.cooldownDecrease);
  const double price = upgradePrice(kind, now.level);

  std::string next = "Next level, " + std::to_string(static_cast<long long>(price)) + ": damage " +
                     std::to_string(damage) + " (+" + std::to_string(damage - now.damage) + ")";
  if (range != now.range)
    next += ", range " + cells(range) + " (+" + cells(range - now.range) + ")";
  if (cooldown != now.cooldown)
    next += ", every " + std::to_string(shotMilliseconds(cooldown)) + " ms (-" +
            std::to_string(shotMilliseconds(now.cooldown) - shotMilliseconds(cooldown)) + ")";
  const bool affordable = static_cast<double>(Bank::getInstance().getValue()) >= price;
  return {{std::move(heading), zv::WHITE},
          {"Damage " + std::to_string(now.damage) + ", range " + cells(now.range) +
               ", a shot every " + std::to_string(shotMilliseconds(now.cooldown)) + " ms",
           zv::WHITE},
          {next, affordable ? zv::YELLOW : zv::RED}};
}

} // namespace

std::vector<PanelLine> kindStats(const TowerKind &kind) {
  return stats(kind, Values{0, kind.damage, kind.range, kind.cooldown},
               title(kind) + ", level 0, price " + std::to_string(kind.price));
}

std::vector<PanelLine> towerStats(const Tower &tower) {
  const TowerKind *kind = tower.getKind();
  if (!kind)
    return {};
  return stats(*kind,
               Values{tower.getLevel(), tower.getDamage(), tower.getRange(), tower.getCooldown()},
               title(*kind) + ", level " + std::to_string(tower.getLevel()));
}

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

// The heading: the kind's name and level, and for a kind about to be built its price.
std::string heading(const TowerKind &kind, int level, bool standing) {
  if (standing)
    return title(kind) + ", level " + std::to_string(level);
  return title(kind) + ", level 0, price " + std::to_string(kind.price);
}

std::vector<PanelLine> stats(const TowerKind &kind, const Values &now, bool standing,
                             bool affordable) {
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
  return {{heading(kind, now.level, standing), zv::WHITE},
          {"Damage " + std::to_string(now.damage) + ", range " + cells(now.range) +
               ", a shot every " + std::to_string(shotMilliseconds(now.cooldown)) + " ms",
           zv::WHITE},
          {next, affordable ? zv::YELLOW : zv::RED}};
}

// The panel is drawn at every pass while the reticle shows it, and what it says changes
// only with the tower, the money and the pass's length: the last one made is kept.
const std::vector<PanelLine> &keptStats(const TowerKind &kind, const Values &now, bool standing) {
  struct Kept {
    const TowerKind *kind = nullptr;
    Values now{};
    bool standing = false;
    bool affordable = false;
    int passMilliseconds = 0;
    std::vector<PanelLine> lines;
  };
  static Kept kept;
  const bool affordable =
      static_cast<double>(Bank::getInstance().getValue()) >= upgradePrice(kind, now.level);
  const int passMilliseconds = zv::GameManager::getInstance().getPassMilliseconds();
  if (kept.kind != &kind || kept.now.level != now.level || kept.now.damage != now.damage ||
      kept.now.range != now.range || kept.now.cooldown != now.cooldown ||
      kept.standing != standing || kept.affordable != affordable ||
      kept.passMilliseconds != passMilliseconds) {
    kept = Kept{
        &kind, now, standing, affordable, passMilliseconds, stats(kind, now, standing, affordable)};
  }
  return kept.lines;
}

} // namespace

const std::vector<PanelLine> &kindStats(const TowerKind &kind) {
  return keptStats(kind, Values{0, kind.damage, kind.range, kind.cooldown}, false);
}

const std::vector<PanelLine> &towerStats(const Tower &tower) {
  static const std::vector<PanelLine> none;
  const TowerKind *kind = tower.getKind();
  if (!kind)
    return none;
  return keptStats(
      *kind, Values{tower.getLevel(), tower.getDamage(), tower.getRange(), tower.getCooldown()},
      true);
}

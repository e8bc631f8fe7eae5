/*
 * Runs a tower's step: look for a target, then either count the cooldown down or fire, which sends
 * out a projectile with the tower's current damage. The values start from a kind, and upgrades
 * change the tower's own copies. The search settles only on an enemy that took the tower as a
 * watcher, since the target is a raw pointer: the enemy reports its end through enemyGone, and the
 * destructor takes the tower off those lists.
 */
#include "Tower.h"

#include "Bank.h"
#include "Enemy.h"
#include "GameTags.h"
#include "Projectile.h"
#include "ScreenText.h"
#include "TowerKind.h"
#include <zv/DisplayManager.h>
#include <zv/Event.h>
#include <zv/ResourceManager.h>
#include <zv/Sound.h>
#include <zv/Sprite.h>
#include <zv/WorldManager.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
float distanceBetween(zv::Vector a, zv::Vector b) {
  return (b - a).getLength();
}
} // namespace

Tower::Tower(zv::Vector where) {
  setType("Tower");
  addTags(TOWER_TAG);
  setAltitude(2);
  setSolidness(zv::HARD);
  setSprite(zv::ResourceManager::getInstance().getSprite("tower"));
  setSpriteSlowdown(0);
  setPosition(where);
}

Tower::Tower(zv::Vector where, const TowerKind &kind) : Tower(where) {
  builtAs = &kind;
  setType(kind.type);
  setSprite(zv::ResourceManager::getInstance().getSprite(kind.sprite.label));
  setSpriteSlowdown(0);
  range = kind.range;
  cooldown = kind.cooldown;
  damage = kind.damage;
}

Tower::~Tower() {
  for (Enemy *enemy : watched)
    enemy->forgetWatcher(this);
}

void Tower::enemyGone(Enemy *enemy) {
  target = nullptr;
  // Dropped here so that the destructor does not call an enemy that is gone.
  watched.erase(std::remove(watched.begin(), watched.end(), enemy), watched.end());
}

int Tower::eventHandler(const zv::Event &event) {
  if (!event.isType(zv::STEP_EVENT))
    return 0;
  findTarget();
  // With a cooldown of 5 the shot sets the count to 5, the next five steps bring it to 0 and the
  // sixth fires again. The target is looked for on the waiting steps too.
  if (cooldownCount > 0) {
    --cooldownCount;
  } else if (target) {
    fire();
    cooldownCount = cooldown;
  } else {
    cooldownCount = 0;
  }
  return 1;
}

int Tower::findTarget() {
  if (target) {
    // A target in range is kept even when another enemy comes nearer.
    if (distanceBetween(getPosition(), target->getPosition()) <= range)
      return 2;
    target = nullptr;
  }
  float best = range;
  Enemy *nearest = nullptr;
  // The enemies within range, in list order, so that of two at one distance the earlier
  // one wins; kept between searches, so that searching allocates nothing.
  static std::vector<zv::Object *> candidates;
  zv::WorldManager::getInstance().findNear(getPosition(), range, ENEMY_TAG, candidates);
  for (zv::Object *object : candidates) {
    const float distance = distanceBetween(getPosition(), object->getPosition());
    // With range 10, an enemy at exactly 10 is not picked, though a target already held is kept at
    // 10.
    if (best > distance) {
      nearest = static_cast<Enemy *>(object);
      best = distance;
    }
  }
  // A tower the enemy cannot list would never hear of its end, so it does not aim.
  if (!nearest || !nearest->addWatcher(this))
    return 1;
  // An enemy dropped when it left the range is still in this list, so choosing it again must not
  // add it twice.
  if (std::find(watched.begin(), watched.end(), nearest) == watched.end())
    watched.push_back(nearest);
  target = nearest;
  return 0;
}

void Tower::draw() {
  Object::draw();
  zv::Sprite *look = getSprite();
  const zv::Color color = look ? look->getColor().getNamed() : zv::WHITE;
  const zv::Vector below(getPosition().x, getPosition().y + 1);
  zv::DisplayManager::getInstance().drawString(below, std::to_string(level), zv::CENTER_JUSTIFIED,
                                               color, false);
}

void Tower::fire() {
  if (!builtAs)
    return;
  const TowerKind &kind = *builtAs;
  // The order of the calls settles whether the projectile or the floating word is created first.
  if (kind.wordFlashes) {
    flashWord(kind);
    playSound(kind);
    launch(kind);
    showWord(kind);
    return;
  }
  showWord(kind);
  playSound(kind);
  launch(kind);
}

int Tower::upgrade() {
  return builtAs ? buyLevel(*builtAs) : 1;
}

void Tower::showWord(const TowerKind &kind) {
  new ScreenText(kind.word, 2, getPosition() + zv::Vector(6, 0), zv::WHITE);
}

void Tower::flashWord(const TowerKind &kind) {
  zv::DisplayManager::getInstance().drawString(getPosition() + zv::Vector(3, 0), kind.word,
                                               zv::LEFT_JUSTIFIED, zv::WHITE, true);
}

void Tower::playSound(const TowerKind &kind) {
  if (zv::Sound *sound = zv::ResourceManager::getInstance().getSound(kind.sound.label))
    sound->play();
}

void Tower::launch(const TowerKind &kind) {
  if (!target)
    return;
  Projectile *projectile = kind.projectile();
  projectile->setSprite(zv::ResourceManager::getInstance().getSprite(kind.projectileSprite.label));
  projectile->setDamage(damage);
  projectile->setAimPoint(target->getPosition());
  projectile->follow(target);
  projectile->setPosition(getPosition());
}

int Tower::buyLevel(const TowerKind &kind) {
  const double price = upgradePrice(kind, level);
  Bank &bank = Bank::getInstance();
  if (static_cast<double>(bank.getValue()) < price) {
    new ScreenText("Need: " + std::to_string(static_cast<long long>(price)), 10,
                   getPosition() + zv::Vector(0, 2), zv::YELLOW);
    return 1;
  }
  // The fraction of what is left is cut off: 700 less a price of 607.5 leaves 92.
  bank.setValue(static_cast<int>(bank.getValue() - price));
  ++level;
  // Half is taken in whole numbers: 15 becomes 22, then 33. The stats panel works out the next
  // level with the same sums, so the two must change together.
  damage += damage / 2;
  cooldown -= kind.cooldownDecrease;
  if (cooldown < 1)
    cooldown = 1;
  range += kind.rangeIncrease;
  return 0;
}

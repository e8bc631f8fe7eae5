#pragma once
// A tower's shot: flies to its target, following it, and vanishes on arrival. The enemy
// it touches takes the damage.

#include "Watcher.h"
#include <zv/Object.h>

class Enemy;

const float PROJECTILE_SPEED = 0.25f;

class Projectile : public zv::Object, public Watcher {
public:
  Projectile();
  // Leaves its target's watcher list.
  ~Projectile() override;

  int eventHandler(const zv::Event &event) override;
  // Flies on to the last aim point.
  void enemyGone(Enemy *enemy) override;

  // Follows the enemy, listed as its watcher. An enemy that cannot list it could never
  // tell it of its end, so then it only flies to the aim point.
  void follow(Enemy *enemy);

  zv::Vector getAimPoint() const { return aimPoint; }
  void setAimPoint(zv::Vector where) { aimPoint = where; }
  Enemy *getTarget() const { return target; }
  void setTarget(Enemy *enemy) { target = enemy; }
  int getDamage() const { return damage; }
  void setDamage(int amount) { damage = amount; }

private:
  zv::Vector aimPoint;
  Enemy *target = nullptr;
  int damage = 0;
};

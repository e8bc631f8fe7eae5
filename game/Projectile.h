#pragma once
// A tower's shot: flies to its target, following it, and vanishes on arrival. The enemy
// it touches takes the damage.

#include "Object.h"

class Enemy;

const float PROJECTILE_SPEED = 0.25f;

class Projectile : public zv::Object {
public:
  Projectile();
  // Leaves its target's watcher list.
  ~Projectile() override;

  int eventHandler(const zv::Event &event) override;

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

#pragma once
// A tower stands where the player built it, keeps the nearest enemy in range as its
// target and fires at it on a cooldown. Its level is written under it.

#include "Watcher.h"
#include <zv/Object.h>

#include <vector>

class Enemy;
struct TowerKind;

class Tower : public zv::Object, public Watcher {
public:
  // The plain tower, of no kind.
  explicit Tower(zv::Vector where);
  // A tower of the kind: its type, sprite and values.
  Tower(zv::Vector where, const TowerKind &kind);
  // Leaves the watcher lists it is on.
  ~Tower() override;

  int eventHandler(const zv::Event &event) override;
  void draw() override;
  // One shot of the kind at the target; the plain tower has none.
  virtual void fire();
  // 0 when a level was bought, 1 when refused; the plain tower refuses silently.
  virtual int upgrade();

  // Loses its target, whatever it aims at by then, and searches again at its next step.
  void enemyGone(Enemy *enemy) override;

  // 2 when the target was kept, 0 when a new one was chosen, 1 when there is none.
  int findTarget();

  Enemy *getTarget() const { return target; }
  void setTarget(Enemy *enemy) { target = enemy; }
  int getLevel() const { return level; }
  float getRange() const { return range; }
  int getDamage() const { return damage; }
  int getCooldown() const { return cooldown; }
  int getCooldownCount() const { return cooldownCount; }
  // The kind it became; none for the plain tower.
  const TowerKind *getKind() const { return builtAs; }

private:
  // The kind's word floats beside the tower for two steps.
  void showWord(const TowerKind &kind);
  // The kind's word straight into the frame being built: seen for this one frame, under
  // what the world draws over it later.
  void flashWord(const TowerKind &kind);
  // The kind's sound, if it was loaded.
  void playSound(const TowerKind &kind);
  // Sends a projectile of the kind at the target, from the tower.
  void launch(const TowerKind &kind);
  // Buys the next level if the bank holds its price; otherwise shows what it costs.
  int buyLevel(const TowerKind &kind);

  const TowerKind *builtAs = nullptr;
  Enemy *target = nullptr;
  int level = 0;
  float range = 10.0f;
  int damage = 1;
  int cooldown = 10;
  int cooldownCount = 0;
  // The enemies whose watcher lists hold this tower, each once.
  std::vector<Enemy *> watched;
};

#pragma once
// An enemy walks the path node by node at its kind's speed, takes damage from every
// projectile that touches it, pays its reward when destroyed and costs the player
// health when it gets through.

#include "Object.h"
#include "ObjectList.h"

#include <string>

class Path;

class Enemy : public zv::Object {
public:
  Enemy();
  // Clears the targets of its watchers and counts itself out of the wave.
  ~Enemy() override;

  int eventHandler(const zv::Event &event) override;
  // Back to the kind's own speed; the plain enemy has none.
  virtual void resetSpeed() {}

  // Stores the health, or destroys the enemy when none is left.
  void setHealth(int newHealth);
  int getHealth() const { return health; }
  int getDamage() const { return damage; }
  int getReward() const { return reward; }
  std::string getKindName() const { return kindName; }
  Path *getWaypoint() const { return waypoint; }
  // Lists a tower or projectile that aims at this enemy; false when the list is full.
  bool addWatcher(zv::Object *watcher) { return watchers.insert(watcher) == 0; }
  void removeWatcher(zv::Object *watcher) { watchers.remove(watcher); }
  // Forgets every entry of this watcher, which is going away.
  void forgetWatcher(zv::Object *watcher);
  const zv::ObjectList &getWatchers() const { return watchers; }

  // While a wave is being made its enemies queue behind each other: nothing moves in
  // between, so the search for a free place goes on from where the last one stopped.
  static void beginQueue();
  static void endQueue();

protected:
  void setReward(int amount) { reward = amount; }
  void setKindName(const std::string &name) { kindName = name; }
  // The health a kind gets at wave w from its formula, saturated at the int range.
  static int healthFor(int perWave, int base, int wave);

private:
  void handleStep();
  void handleCollision(const zv::Event &event);

  int health = 1;
  int damage = 1;
  Path *waypoint = nullptr;
  std::string kindName;
  int reward = 0;
  zv::ObjectList watchers;
};

#pragma once
// An enemy walks the path node by node at its kind's speed, takes damage from every
// projectile that touches it, pays its reward when destroyed and costs the player
// health when it gets through.

#include <zv/Object.h>

#include <string>
#include <vector>

class Path;
class Watcher;
struct EnemyKind;

class Enemy : public zv::Object {
public:
  // The line of a wave's enemies left of the entrance, as far as it is filled: nothing
  // moves while a wave is made, so each new enemy may look for a free place from where
  // the one before it stopped.
  struct Queue {
    bool started = false;
    float end = 0; // where the last enemy found its place
  };

  // Queues up at the entrance, at the end of the wave's queue when given one.
  explicit Enemy(Queue *queue = nullptr);
  // An enemy of the kind, with its health at the current wave, its reward, name, sprite
  // and speed.
  Enemy(Queue *queue, const EnemyKind &kind);
  // Tells its watchers it is gone and counts itself out of the wave.
  ~Enemy() override;

  int eventHandler(const zv::Event &event) override;
  // The sprite, and under it a bar of the health left against the health it began with.
  void draw() override;
  // Back to the kind's own speed; the plain enemy has none.
  virtual void resetSpeed();

  // Stores the health, or destroys the enemy when none is left.
  void setHealth(int newHealth);
  int getHealth() const { return health; }
  // The health it was made with, that the bar under it measures against.
  int getStartHealth() const { return startHealth; }
  int getDamage() const { return damage; }
  int getReward() const { return reward; }
  std::string getKindName() const { return kindName; }
  Path *getWaypoint() const { return waypoint; }

  // Lists a tower or projectile that aims at this enemy; false when the list is full.
  bool addWatcher(Watcher *watcher);
  // Takes the first entry of the watcher off the list.
  void removeWatcher(Watcher *watcher);
  // Takes every entry of the watcher off the list: it is going away.
  void forgetWatcher(Watcher *watcher);
  bool isWatchedBy(const Watcher *watcher) const;
  int getWatcherCount() const { return static_cast<int>(watchers.size()); }

private:
  void handleStep();
  void handleCollision(const zv::Event &event);

  const EnemyKind *builtAs = nullptr;
  int health = 1;
  int startHealth = 1;
  int damage = 1;
  Path *waypoint = nullptr;
  std::string kindName;
  int reward = 0;
  std::vector<Watcher *> watchers;
};

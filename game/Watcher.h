#pragma once
// Something that aims at an enemy without owning it: the enemy tells it when it is gone,
// so that nothing is left pointing at a destroyed enemy.

class Enemy;

class Watcher {
public:
  // The enemy, which this one registered with, is being destroyed.
  virtual void enemyGone(Enemy *enemy) = 0;

protected:
  ~Watcher() = default;
};

/*
 * Queues a new enemy at or left of the path's first node, steers it from node to node on step
 * events and takes damage from projectiles on collision events. It ends in one of two ways, both
 * through markForDelete: past the last node it costs the player health, and with no health left it
 * pays its reward. The destructor serves both, so watchers and the wave's count hear of either
 * end.
 */
#include "Enemy.h"

#include "EnemyKind.h"
#include "GameTags.h"
#include "HealthBar.h"
#include "Path.h"
#include "PathState.h"
#include "Projectile.h"
#include "ScreenText.h"
#include "Tally.h"
#include "Watcher.h"
#include "WaveState.h"
#include <zv/EventCollision.h>
#include <zv/EventView.h>
#include <zv/ObjectList.h>
#include <zv/ResourceManager.h>
#include <zv/Sprite.h>
#include <zv/ViewObject.h>
#include <zv/WorldManager.h>

#include <algorithm>
#include <climits>

namespace {
// The step of the queue when the enemy has no sprite: twice the default box's width, so
// that neighbours in the queue never touch.
const float QUEUE_STEP_WITHOUT_SPRITE = 2;
} // namespace

Enemy::Enemy(Queue *queue) {
  setType("Enemy");
  addTags(ENEMY_TAG);
  setSolidness(zv::SOFT);
  setBackground(false);
  zv::Sprite *look = zv::ResourceManager::getInstance().getSprite("enemy");
  setSprite(look);
  setSpeed(0.01f);

  Path *head = getPathState().head;
  const zv::Vector entrance = head ? head->getPosition() : zv::Vector(0, 0);
  const float step = look ? 2.0f * static_cast<float>(look->getWidth()) : QUEUE_STEP_WITHOUT_SPRITE;
  zv::WorldManager &world = zv::WorldManager::getInstance();
  // With a sprite 3 wide the step is 6. The first enemy takes the entrance at x = 0 if it is free;
  // the second starts from queue->end, also 0, collides there and settles at -6.
  float x = queue && queue->started ? queue->end : entrance.x;
  while (!world.getCollisions(this, zv::Vector(x, entrance.y)).isEmpty())
    x -= step;
  setPosition(zv::Vector(x, entrance.y));
  if (queue) {
    queue->end = x;
    queue->started = true;
  }

  // The enemy starts level with the head, so its first goal is the node after it. Without a path
  // the waypoint stays null and handleStep never steers.
  waypoint = head ? head->getNext() : nullptr;
}

// The delegated constructor has already found the place in the queue, with the plain "enemy"
// sprite, when the kind's sprite and speed replace the defaults.
Enemy::Enemy(Queue *queue, const EnemyKind &kind) : Enemy(queue) {
  builtAs = &kind;
  setHealth(healthAt(kind, getWaveState().wave));
  startHealth = health;
  reward = kind.reward;
  kindName = kind.name;
  setSprite(zv::ResourceManager::getInstance().getSprite(kind.sprite.label));
  setSpeed(kind.speed);
}

Enemy::~Enemy() {
  // enemyGone must not change this enemy's list, as that would invalidate the loop's iterators. A
  // watcher listed twice is told twice.
  for (Watcher *watcher : watchers)
    watcher->enemyGone(this);
  WaveState &state = getWaveState();
  --state.remaining;
  if (state.remainingView)
    state.remainingView->setValue(state.remaining);
}

void Enemy::resetSpeed() {
  if (builtAs)
    setSpeed(builtAs->speed);
}

bool Enemy::addWatcher(Watcher *watcher) {
  // Full, like a list of the world's objects, at MAX_OBJECTS entries.
  if (static_cast<int>(watchers.size()) >= zv::MAX_OBJECTS)
    return false;
  // Duplicates are allowed: removeWatcher undoes one entry, forgetWatcher all of them.
  watchers.push_back(watcher);
  return true;
}

void Enemy::removeWatcher(Watcher *watcher) {
  const auto found = std::find(watchers.begin(), watchers.end(), watcher);
  if (found != watchers.end())
    watchers.erase(found);
}

void Enemy::forgetWatcher(Watcher *watcher) {
  watchers.erase(std::remove(watchers.begin(), watchers.end(), watcher), watchers.end());
}

bool Enemy::isWatchedBy(const Watcher *watcher) const {
  return std::find(watchers.begin(), watchers.end(), watcher) != watchers.end();
}

void Enemy::draw() {
  Object::draw();
  drawHealthBar(*this);
}

int Enemy::eventHandler(const zv::Event &event) {
  if (event.isType(zv::STEP_EVENT)) {
    handleStep();
    return 1;
  }
  if (event.isType(zv::COLLISION_EVENT)) {
    handleCollision(event);
    return 1;
  }
  return 0;
}

void Enemy::handleStep() {
  // Undoes the shortened speed that passing a node left behind in the step before.
  resetSpeed();
  if (!waypoint)
    return;
  const float stepLength = getSpeed();
  const zv::Vector toWaypoint = waypoint->getPosition() - getPosition();
  const float distance = toWaypoint.getLength();
  if (stepLength > distance) {
    // The waypoint is reached within this step; the rest of the step goes on along
    // the next leg, so corners cost no speed.
    Path *reached = waypoint;
    setPosition(reached->getPosition());
    // At speed 0.15 and 0.05 from the node, the enemy is put on the node and keeps 0.1 for the
    // next leg.
    setSpeed(stepLength - distance);
    waypoint = reached->getNext();
    if (waypoint) {
      setDirection(waypoint->getPosition() - reached->getPosition());
      return;
    }
    // No node follows, so the enemy got through: it costs health, and neither the reward nor the
    // tally is touched.
    zv::WorldManager::getInstance().markForDelete(this);
    zv::EventView hurt("Health", -damage);
    zv::WorldManager::getInstance().onEvent(hurt);
    return;
  }
  setDirection(toWaypoint);
}

void Enemy::handleCollision(const zv::Event &event) {
  const auto &collision = static_cast<const zv::EventCollision &>(event);
  zv::Object *other =
      collision.getObject1() == this ? collision.getObject2() : collision.getObject1();
  // The tag is what makes the static_cast below valid; collisions with anything else are ignored.
  if (!(other->getTags() & PROJECTILE_TAG))
    return;
  auto *projectile = static_cast<Projectile *>(other);
  // The projectile's damage is still read after this, which relies on the deletion being deferred.
  zv::WorldManager::getInstance().markForDelete(projectile);
  // Worked out in long arithmetic: a huge health less a huge damage must not wrap.
  const long long left = static_cast<long long>(health) - projectile->getDamage();
  setHealth(static_cast<int>(std::clamp<long long>(left, INT_MIN, INT_MAX)));
}

// At zero or below, health keeps its last positive value; the object stays valid until the world
// carries out the deletion.
void Enemy::setHealth(int newHealth) {
  if (newHealth > 0) {
    health = newHealth;
    return;
  }
  ++getTally().enemiesDestroyed;
  zv::EventView pay("Money", reward);
  zv::WorldManager::getInstance().onEvent(pay);
  new ScreenText("+" + std::to_string(reward), 5, getPosition(), zv::YELLOW);
  zv::WorldManager::getInstance().markForDelete(this);
}

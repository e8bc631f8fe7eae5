#include "Enemy.h"

#include "EventCollision.h"
#include "EventView.h"
#include "Path.h"
#include "PathState.h"
#include "Projectile.h"
#include "ResourceManager.h"
#include "ScreenText.h"
#include "Sprite.h"
#include "Tower.h"
#include "ViewObject.h"
#include "WaveState.h"
#include "WorldManager.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {
// The step of the queue when the enemy has no sprite: twice the default box's width, so
// that neighbours in the queue never touch.
const float QUEUE_STEP_WITHOUT_SPRITE = 2;

bool makingWave = false;
bool queueHintSet = false;
float queueHint = 0;
} // namespace

WaveState &getWaveState() {
  static WaveState state;
  return state;
}

void Enemy::beginQueue() {
  makingWave = true;
  queueHintSet = false;
}

void Enemy::endQueue() {
  makingWave = false;
  queueHintSet = false;
}

Enemy::Enemy() {
  setType("Enemy");
  setSolidness(zv::SOFT);
  setBackground(false);
  zv::Sprite *sprite = zv::ResourceManager::getInstance().getSprite("enemy");
  setSprite(sprite);
  setSpeed(0.01f);

  Path *head = getPathState().head;
  const zv::Vector entrance = head ? head->getPosition() : zv::Vector(0, 0);
  const float step =
      sprite ? 2.0f * static_cast<float>(sprite->getWidth()) : QUEUE_STEP_WITHOUT_SPRITE;
  zv::WorldManager &world = zv::WorldManager::getInstance();
  // Every place between the entrance and the hint was taken when the last enemy of this
  // wave looked, and still is: the search may go on from the hint.
  float x = makingWave && queueHintSet ? queueHint : entrance.x;
  while (!world.getCollisions(this, zv::Vector(x, entrance.y)).isEmpty())
    x -= step;
  setPosition(zv::Vector(x, entrance.y));
  if (makingWave) {
    queueHint = x;
    queueHintSet = true;
  }

  waypoint = head ? head->getNext() : nullptr;
}

Enemy::~Enemy() {
  for (int i = 0; i < watchers.getCount(); ++i) {
    zv::Object *watcher = watchers.get(i);
    if (auto *projectile = dynamic_cast<Projectile *>(watcher))
      projectile->setTarget(nullptr);
    else if (auto *tower = dynamic_cast<Tower *>(watcher))
      tower->setTarget(nullptr);
  }
  WaveState &state = getWaveState();
  --state.remaining;
  if (state.remainingView)
    state.remainingView->setValue(state.remaining);
}

void Enemy::forgetWatcher(zv::Object *watcher) {
  while (watchers.remove(watcher) == 0) {
  }
}

int Enemy::healthFor(int perWave, int base, int wave) {
  const double health = perWave * static_cast<double>(wave) + base * std::pow(1.3, wave - 1);
  if (!(health < static_cast<double>(INT_MAX)))
    return INT_MAX;
  return static_cast<int>(health);
}

int Enemy::eventHandler(const zv::Event &event) {
  if (event.getType() == zv::STEP_EVENT) {
    handleStep();
    return 1;
  }
  if (event.getType() == zv::COLLISION_EVENT) {
    handleCollision(event);
    return 1;
  }
  return 0;
}

void Enemy::handleStep() {
  resetSpeed();
  if (!waypoint)
    return;
  const float speed = getSpeed();
  const zv::Vector toWaypoint = waypoint->getPosition() - getPosition();
  const float distance = toWaypoint.getLength();
  if (speed > distance) {
    // The waypoint is reached within this step; the rest of the step goes on along
    // the next leg, so corners cost no speed.
    Path *reached = waypoint;
    setPosition(reached->getPosition());
    setSpeed(speed - distance);
    waypoint = reached->getNext();
    if (waypoint) {
      setDirection(waypoint->getPosition() - reached->getPosition());
      return;
    }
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
  auto *projectile = dynamic_cast<Projectile *>(other);
  if (!projectile)
    return;
  zv::WorldManager::getInstance().markForDelete(projectile);
  // Worked out in long arithmetic: a huge health less a huge damage must not wrap.
  const long long left = static_cast<long long>(health) - projectile->getDamage();
  setHealth(static_cast<int>(std::clamp<long long>(left, INT_MIN, INT_MAX)));
}

void Enemy::setHealth(int newHealth) {
  if (newHealth > 0) {
    health = newHealth;
    return;
  }
  zv::EventView pay("Money", reward);
  zv::WorldManager::getInstance().onEvent(pay);
  new ScreenText("+" + std::to_string(reward), 5, getPosition(), zv::YELLOW);
  zv::WorldManager::getInstance().markForDelete(this);
}

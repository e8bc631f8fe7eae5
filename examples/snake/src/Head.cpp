/*
 * Steers the snake and keeps its body. Keys and clicks only set nextHeading; a step event on every
 * third pass makes the crawl that uses it. Moving the head can bring a collision event before
 * moveObject returns, so eat or die may already have changed growth or alive when crawl goes on.
 * The body's deque runs from the segment behind the head to the tail.
 */
#include "Head.h"

#include "Segment.h"
#include "Star.h"
#include <zv/EventCollision.h>
#include <zv/EventKeyboard.h>
#include <zv/EventMouse.h>
#include <zv/EventStep.h>
#include <zv/EventText.h>
#include <zv/GameManager.h>
#include <zv/ResourceManager.h>
#include <zv/Text.h>
#include <zv/WorldManager.h>

#include <cmath>
#include <string>

namespace {
const int CRAWL_PERIOD = 3; // passes a cell: ten cells a second at 33 ms a pass
const int GROWTH = 2;       // cells a star adds
const int START_LENGTH = 3; // cells, the head's included
} // namespace

Head::Head(zv::Vector where) {
  setType("Head");
  setSprite(zv::ResourceManager::getInstance().getSprite("head"), zv::SpritePlacement::TOP_LEFT);
  setCellBox();
  setSolidness(zv::SOFT);
  setPosition(where);
  // Starting at (60, 25) and heading right, the segments stand at (59, 25) and (58, 25), the
  // nearer one first.
  for (int i = 1; i < START_LENGTH; ++i)
    body.push_back(new Segment(where - heading * static_cast<float>(i)));
  zv::WorldManager::getInstance().setViewPosition(where);
}

int Head::eventHandler(const zv::Event &event) {
  if (event.getType() == zv::KEYBOARD_EVENT)
    return onKey(static_cast<const zv::EventKeyboard &>(event));
  if (event.getType() == zv::MOUSE_EVENT)
    return onMouse(static_cast<const zv::EventMouse &>(event));
  if (event.getType() == zv::STEP_EVENT) {
    if (alive && static_cast<const zv::EventStep &>(event).getStepCount() % CRAWL_PERIOD == 0)
      crawl();
    return 1;
  }
  if (event.getType() == zv::COLLISION_EVENT) {
    const auto &collision = static_cast<const zv::EventCollision &>(event);
    zv::Object *other =
        collision.getObject1() == this ? collision.getObject2() : collision.getObject1();
    // Whatever is not a star kills, wall and segment alike.
    if (other->getType() == "Star")
      eat(other);
    else
      die();
    return 1;
  }
  return 0;
}

int Head::onKey(const zv::EventKeyboard &keyboard) {
  if (keyboard.getKeyboardAction() != zv::KEY_PRESSED)
    return 0;
  // Q works after death too, as alive is checked in turn and not here.
  switch (keyboard.getKey()) {
  case zv::Q:
    zv::GameManager::getInstance().setGameOver();
    return 1;
  case zv::LEFT_ARROW:
  case zv::A:
    turn(zv::Vector(-1, 0));
    return 1;
  case zv::RIGHT_ARROW:
  case zv::D:
    turn(zv::Vector(1, 0));
    return 1;
  case zv::UP_ARROW:
  case zv::W:
    turn(zv::Vector(0, -1));
    return 1;
  case zv::DOWN_ARROW:
  case zv::S:
    turn(zv::Vector(0, 1));
    return 1;
  default:
    return 0;
  }
}

int Head::onMouse(const zv::EventMouse &mouse) {
  if (mouse.getMouseAction() != zv::CLICKED || mouse.getMouseButton() != zv::LEFT)
    return 0;
  // The click is in cells of the window, the head in cells of the world: the turn is
  // along the longer way to the cell clicked.
  const zv::Vector clicked =
      zv::WorldManager::getInstance().getView().corner + mouse.getMousePosition();
  // With the view's corner at (36, 15) and the head at (60, 25), a click on window cell (27, 2) is
  // world cell (63, 17): dx is 3 and dy is -8, so the snake turns up.
  const float dx = std::floor(clicked.x) - getPosition().x;
  const float dy = std::floor(clicked.y) - getPosition().y;
  // A tie goes sideways, and a click on the head itself counts as right.
  if (std::fabs(dx) >= std::fabs(dy))
    turn(zv::Vector(dx < 0 ? -1.0f : 1.0f, 0));
  else
    turn(zv::Vector(0, dy < 0 ? -1.0f : 1.0f));
  return 1;
}

void Head::turn(zv::Vector towards) {
  // Compares with the heading last crawled, not the one waiting. Heading right, a quick up then
  // left keeps up: left would still lead back onto the body.
  if (alive && towards + heading != zv::Vector(0, 0))
    nextHeading = towards;
}

void Head::crawl() {
  zv::WorldManager &world = zv::WorldManager::getInstance();
  const zv::Vector left = getPosition();
  heading = nextHeading;
  world.moveObject(this, left + heading);
  // A snake that died in this move leaves its body, the view and the counters as they were.
  if (!alive)
    return;
  // A star eaten in this very move counts already: growth is 2, so this crawl and the next each
  // add a segment and the tail stays put.
  if (growth > 0) {
    body.push_front(new Segment(left));
    --growth;
  } else {
    // Moving the tail to the front shifts the whole body with one move. It comes after the head's
    // move, so the tail's old cell still counts as body for the head.
    zv::Object *last = body.back();
    body.pop_back();
    world.moveObject(last, left);
    body.push_front(last);
  }
  world.setViewPosition(getPosition());
  count();
}

void Head::eat(zv::Object *star) {
  growth += GROWTH;
  ++eaten;
  // The cast relies on eventHandler having checked the type "Star". The star is moved, not
  // deleted.
  static_cast<Star *>(star)->moveOn();
}

void Head::die() {
  // Keeps a second collision from putting up another message.
  if (!alive)
    return;
  alive = false;
  const zv::Box view = zv::WorldManager::getInstance().getView();
  zv::Text *over =
      new zv::Text("Game Over - Q quits", zv::Vector(view.getWidth() / 2, view.getHeight() / 2));
  over->setJustification(zv::CENTER_JUSTIFIED);
  over->setFramed(true);
  over->setColor(zv::CellColor(255, 84, 64));
}

void Head::count() const {
  zv::WorldManager &world = zv::WorldManager::getInstance();
  zv::EventText eatenText("eaten", "Stars " + std::to_string(eaten));
  world.onEvent(eatenText);
  // The body leaves out the head, hence the one added.
  zv::EventText lengthText("length", "Length " + std::to_string(static_cast<int>(body.size()) + 1));
  world.onEvent(lengthText);
}

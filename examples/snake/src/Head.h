#pragma once
// The snake's head, which leads its body: it crawls a cell every few passes in its
// heading, turns by the keys or towards a click, eats stars, counts them, and dies on a
// wall or on its body. The view follows it.

#include <zv/EventKeyboard.h>
#include <zv/EventMouse.h>
#include <zv/Object.h>

#include <deque>

class Head : public zv::Object {
public:
  explicit Head(zv::Vector where);
  int eventHandler(const zv::Event &event) override;

private:
  int onKey(const zv::EventKeyboard &keyboard);
  int onMouse(const zv::EventMouse &mouse);
  // Heads this way from the next crawl on, unless that is back onto the body.
  void turn(zv::Vector towards);
  // One cell on: the head moves, and the last segment takes the cell it left (or a new
  // segment does, while the snake grows).
  void crawl();
  void eat(zv::Object *star);
  void die();
  // Tells the counters the stars eaten and the length.
  void count() const;

  zv::Vector heading{1, 0};
  zv::Vector nextHeading{1, 0};
  std::deque<zv::Object *> body;
  int growth = 0;
  int eaten = 0;
  bool alive = true;
};

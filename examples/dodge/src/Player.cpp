/*
 * Places the player near the bottom of the window, then turns held arrow keys, or A and D, into
 * moves of one cell, refusing those that would cross a side.
 */
#include "Player.h"

#include <zv/EventKeyboard.h>
#include <zv/ResourceManager.h>
#include <zv/WorldManager.h>

Player::Player() {
  setType("Player");
  setSprite(zv::ResourceManager::getInstance().getSprite("player"));
  const zv::Box view = zv::WorldManager::getInstance().getView();
  // A view of 64 x 24 cells puts the player at (32, 22).
  setPosition(zv::Vector(view.getWidth() / 2, view.getHeight() - 2));
}

int Player::eventHandler(const zv::Event &event) {
  if (event.getType() != zv::KEYBOARD_EVENT)
    return 0;
  const auto &keyboard = static_cast<const zv::EventKeyboard &>(event);
  if (keyboard.getKeyboardAction() != zv::KEY_DOWN)
    return 0;
  float step = 0;
  if (keyboard.getKey() == zv::LEFT_ARROW || keyboard.getKey() == zv::A)
    step = -1;
  else if (keyboard.getKey() == zv::RIGHT_ARROW || keyboard.getKey() == zv::D)
    step = 1;
  else
    return 0;
  // The player stays inside the window; a block in the way ends the game at once.
  zv::WorldManager &world = zv::WorldManager::getInstance();
  const float x = getPosition().x + step;
  const float halfWidth = getBox().getWidth() / 2;
  // The position is the middle of the box: with a box 3 wide in a world 64 wide, x runs from 2 to
  // 62.
  if (x - halfWidth >= 0 && x + halfWidth <= world.getBoundary().getWidth())
    world.moveObject(this, zv::Vector(x, getPosition().y));
  return 1;
}

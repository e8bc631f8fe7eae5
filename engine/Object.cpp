#include <zv/Object.h>

#include <zv/DisplayManager.h>
#include <zv/Frame.h>
#include <zv/GameManager.h>
#include <zv/Sprite.h>
#include <zv/WorldManager.h>

#include <cmath>

namespace zv {

namespace {
// Ids are never reused, so a counter for the whole process is enough.
int nextId = 0;
} // namespace

Object::Object() : id(nextId++) {
  WorldManager::getInstance().insertObject(this);
}

Object::~Object() {
  WorldManager::getInstance().removeObject(this);
}

// The world keeps an index of where solid objects stand; it hears of every change.
void Object::setPosition(Vector where) {
  position = where;
  WorldManager::getInstance().objectChanged(this);
}

void Object::setSolidness(Solidness newSolidness) {
  solidness = newSolidness;
  WorldManager::getInstance().objectChanged(this);
}

void Object::addTags(Tags more) {
  tags |= more;
  WorldManager::getInstance().objectChanged(this);
}

void Object::setBox(Box newBox) {
  box = newBox;
  WorldManager::getInstance().objectChanged(this);
}

int Object::eventHandler(const Event &) {
  return 0;
}

void Object::setDirection(Vector newDirection) {
  float length = newDirection.getLength();
  if (length > 0) {
    newDirection.x /= length;
    newDirection.y /= length;
  }
  direction = newDirection;
}

void Object::setSprite(Sprite *newSprite) {
  sprite = newSprite;
  if (!sprite)
    return;
  centered = true;
  spriteIndex = 0;
  spriteSlowdown = 1;
  spriteSlowdownCount = 0;
  float w = static_cast<float>(sprite->getWidth());
  float h = static_cast<float>(sprite->getHeight());
  setBox(Box(Vector(-w / 2, -h / 2), Vector(w / 2, h / 2)));
}

void Object::draw() {
  if (!sprite)
    return;
  if (const Frame *frame = sprite->getFrameToDraw(spriteIndex))
    DisplayManager::getInstance().drawFrame(position, *frame, centered, sprite->getColor(),
                                            transparency, !background);
  // A paused world keeps every picture on its frame, as it keeps every object in its place.
  if (spriteSlowdown == 0 || GameManager::getInstance().isPaused())
    return;
  int shown = spriteSlowdownCount + 1;
  if (shown < spriteSlowdown) {
    spriteSlowdownCount = shown;
  } else {
    spriteSlowdownCount = 0;
    ++spriteIndex;
  }
  if (spriteIndex >= sprite->getFrameCount())
    spriteIndex = 0;
}

} // namespace zv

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

void Object::setSprite(Sprite *newSprite, SpritePlacement placement) {
  sprite = newSprite;
  if (!sprite)
    return;
  centered = placement != SpritePlacement::TOP_LEFT;
  spriteIndex = 0;
  spriteSlowdown = 1;
  spriteSlowdownCount = 0;
  setBox(getSpriteCells());
}

// A character stands in the middle of its cell, so the cells of a sprite drawn from its
// top-left character at the position begin half a cell up and left of it.
Box Object::getSpriteCells() const {
  const float w = sprite ? static_cast<float>(sprite->getWidth()) : 1.0f;
  const float h = sprite ? static_cast<float>(sprite->getHeight()) : 1.0f;
  if (centered)
    return Box(Vector(-w / 2, -h / 2), Vector(w / 2, h / 2));
  return Box(Vector(-0.5f, -0.5f), Vector(w - 0.5f, h - 0.5f));
}

void Object::setCellBox() {
  Box cells = getSpriteCells();
  if (!(cells.getWidth() > 0 && cells.getHeight() > 0))
    cells = Box(Vector(-0.5f, -0.5f), Vector(0.5f, 0.5f));
  const Vector inset(CELL_BOX_INSET, CELL_BOX_INSET);
  setBox(Box(cells.corner + inset, cells.farCorner - inset));
}

void Object::draw() {
  if (!sprite)
    return;
  if (const Frame *frame = sprite->getFrameToDraw(spriteIndex))
    DisplayManager::getInstance().drawFrame(position, *frame, centered, sprite->getColor(),
                                            transparency, !background, sprite->getBackground());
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

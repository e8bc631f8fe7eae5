#pragma once
// Everything in the game world is an Object: it has an identity, a place, a box, a
// drawing layer, a way of taking part in collisions and perhaps an animated sprite.

#include <zv/ValueTypes.h>

#include <cmath>
#include <string>

namespace zv {

class Event;
class Sprite;

const int MAX_ALTITUDE = 4;

enum Solidness : int {
  HARD = 0,
  SOFT = 1,
  SPECTRAL = 2,
};

class Object {
public:
  // Takes the next id and enters the world, unless the world is full.
  Object();
  Object(const Object &) = delete;
  Object &operator=(const Object &) = delete;
  // Leaves the world's list, if it is there.
  virtual ~Object();

  // 1 when the event was handled, 0 when it was ignored.
  virtual int eventHandler(const Event &event);
  virtual void draw();

  int getId() const { return id; }
  void setType(const std::string &newType) { type = newType; }
  const std::string &getType() const { return type; }
  void setPosition(Vector where);
  Vector getPosition() const { return position; }
  void setAltitude(int newAltitude) { altitude = newAltitude; }
  int getAltitude() const { return altitude; }
  void setSolidness(Solidness newSolidness);
  Solidness getSolidness() const { return solidness; }
  // HARD and SOFT take part in collisions; every other value is as good as SPECTRAL.
  bool isSolid() const { return static_cast<unsigned>(solidness) <= SOFT; }
  void setNoSoft(bool value) { noSoft = value; }
  bool getNoSoft() const { return noSoft; }
  void setBox(Box newBox);
  Box getBox() const { return box; }
  // Stored with length 1, or as it is when it has no length.
  void setDirection(Vector newDirection);
  Vector getDirection() const { return direction; }
  void setSpeed(float newSpeed) { speed = newSpeed; }
  float getSpeed() const { return speed; }
  Vector getVelocity() const { return direction * speed; }
  // Attaches a sprite, restarts its animation and fits the box to it; none detaches.
  void setSprite(Sprite *newSprite);
  Sprite *getSprite() const { return sprite; }
  void setCentered(bool value) { centered = value; }
  bool isCentered() const { return centered; }
  void setSpriteIndex(int index) { spriteIndex = index; }
  int getSpriteIndex() const { return spriteIndex; }
  void setSpriteSlowdown(int slowdown) { spriteSlowdown = slowdown; }
  int getSpriteSlowdown() const { return spriteSlowdown; }
  void setSpriteSlowdownCount(int count) { spriteSlowdownCount = count; }
  int getSpriteSlowdownCount() const { return spriteSlowdownCount; }
  void setTransparency(char character) { transparency = character; }
  char getTransparency() const { return transparency; }
  void setBackground(bool value) { background = value; }
  bool hasBackground() const { return background; }
  // View objects place themselves relative to the view: the world draws them wherever
  // their box is.
  bool isDrawnAnywhere() const { return drawnAnywhere; }

protected:
  void setDrawnAnywhere(bool value) { drawnAnywhere = value; }

private:
  int id;
  std::string type = "Object";
  Vector position;
  int altitude = 2;
  Solidness solidness = HARD;
  bool noSoft = false;
  Box box{Vector(0, 0), Vector(1, 1)};
  Vector direction;
  float speed = 0.0f;
  Sprite *sprite = nullptr;
  bool centered = true;
  int spriteIndex = 0;
  int spriteSlowdown = 1;
  int spriteSlowdownCount = 0;
  char transparency = '0';
  bool background = true;
  bool drawnAnywhere = false;
};

// The object's box placed at its own position, or at another one. Collision searches
// ask these for every neighbour, so they are written out here.
inline Box getWorldBox(const Object *object, Vector where) {
  const Box box = object->getBox();
  return Box(box.corner + where, box.farCorner + where);
}
inline Box getWorldBox(const Object *object) {
  return getWorldBox(object, object->getPosition());
}

// Whether the closed ranges [a, a + aw] and [b, b + bw] share a point; false for NaN.
inline bool rangesOverlap(float a, float aw, float b, float bw) {
  return (b >= a && b <= a + aw) || (a >= b && a <= b + bw);
}

// Closed intervals on both axes: boxes that only touch overlap; NaN overlaps nothing.
inline bool boxIntersectsBox(const Box &a, const Box &b) {
  // A box with a coordinate that is not a number overlaps nothing, wherever it is.
  if (std::isnan(a.corner.x) || std::isnan(a.corner.y) || std::isnan(a.farCorner.x) ||
      std::isnan(a.farCorner.y) || std::isnan(b.corner.x) || std::isnan(b.corner.y) ||
      std::isnan(b.farCorner.x) || std::isnan(b.farCorner.y))
    return false;
  return rangesOverlap(a.corner.x, a.getWidth(), b.corner.x, b.getWidth()) &&
         rangesOverlap(a.corner.y, a.getHeight(), b.corner.y, b.getHeight());
}

} // namespace zv

#pragma once
/// \file
/// Everything in the game world is an Object: it has an identity, a place, a box, a
/// drawing layer, a way of taking part in collisions and perhaps an animated sprite.

#include <zv/ValueTypes.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace zv {

class CollisionGrid;
class Event;
class Sprite;

/// Marks of what an object is, one bit each, by which the world's searches choose
/// (WorldManager::findNear() and the like): an object matches a search that names one
/// of its tags.
using Tags = std::uint32_t;
/// Every object carries this tag.
const Tags OBJECT_TAG = 1u << 0;
/// View objects carry this tag too.
const Tags VIEW_OBJECT_TAG = 1u << 1;
/// The lowest tag left to games; the engine keeps the ones below it for itself.
const Tags FIRST_GAME_TAG = 1u << 8;
/// Every tag at once: a search that every object matches.
const Tags ANY_TAG = ~0u;

/// The highest drawing layer; the world draws layers 0 to MAX_ALTITUDE, lowest first.
const int MAX_ALTITUDE = 4;

/// How an object takes part in collisions.
enum Solidness : int {
  HARD = 0,     ///< Collides, and two hard objects block each other's moves.
  SOFT = 1,     ///< Collides, but blocks only the moves of objects set to no-soft.
  SPECTRAL = 2, ///< Takes no part in collisions.
};

/// Where a sprite is drawn against its object's position.
enum class SpritePlacement : int {
  /// The frame's middle at the position: odd widths and heights on whole cells, even
  /// ones half a cell left of them and up (see DisplayManager::drawFrame()).
  CENTERED = 0,
  /// The frame's top-left character at the position, on whole cells at every size.
  TOP_LEFT = 1,
};

/// How far a cell box (Object::setCellBox()) stands in from its cells' edges on every
/// side. A 64th of a cell is exact in a float, so the boxes of neighbouring cells stay a
/// 32nd of a cell apart anywhere in a world under 262,144 cells across, and objects whose
/// cells overlap by a 32nd of a cell or more collide.
const float CELL_BOX_INSET = 1.0f / 64;

/// Everything in the game world is an Object: it has an identity, a place, a box, a
/// drawing layer, a way of taking part in collisions and perhaps an animated sprite.
class Object {
public:
  /// Takes the next id and enters the world, unless the world is full.
  Object();
  /// An object is one thing of the world, with an id of its own: none is copied.
  Object(const Object &) = delete;
  /// An object is one thing of the world: none is assigned.
  Object &operator=(const Object &) = delete;
  /// Leaves the world, if it is there: its list, its deletion list, and every walk or
  /// move under way, so an object may be deleted at any time (see
  /// WorldManager::removeObject()).
  virtual ~Object();

  /// Handles an event offered to the object: 1 when it was handled, 0 when it was
  /// ignored, as the base ignores every event.
  virtual int eventHandler(const Event &event);
  /// Draws the current frame of the sprite at the position and moves the animation on;
  /// an object without a sprite draws nothing.
  virtual void draw();

  /// The id, unique in the process: ids count up from 0 and are never reused.
  int getId() const { return id; }
  /// Names the kind of object ("Object" until it is named).
  void setType(const std::string &newType) { type = newType; }
  /// The kind of object.
  const std::string &getType() const { return type; }
  /// Adds tags to the ones the object carries (OBJECT_TAG from the start), and tells
  /// the world so. A class gives its objects its tag in its constructor.
  void addTags(Tags more);
  /// The tags the object carries.
  Tags getTags() const { return tags; }
  /// Places the object at where, in world cells, and tells the world so.
  void setPosition(Vector where);
  /// The position, in world cells.
  Vector getPosition() const { return position; }
  /// Sets the drawing layer: higher layers are drawn over lower ones.
  void setAltitude(int newAltitude) { altitude = newAltitude; }
  /// The drawing layer (2 until set).
  int getAltitude() const { return altitude; }
  /// Sets how the object takes part in collisions, and tells the world so.
  void setSolidness(Solidness newSolidness);
  /// How the object takes part in collisions (HARD until set).
  Solidness getSolidness() const { return solidness; }
  /// Whether the object takes part in collisions: HARD and SOFT do, and every other value
  /// is as good as SPECTRAL.
  bool isSolid() const { return static_cast<unsigned>(solidness) <= SOFT; }
  /// When true, soft objects block this object's moves.
  void setNoSoft(bool value) { noSoft = value; }
  /// True when soft objects block this object's moves.
  bool getNoSoft() const { return noSoft; }
  /// Sets the box, relative to the position, and tells the world so. Boxes that only
  /// touch overlap: two objects whose boxes share an edge or a corner collide.
  void setBox(Box newBox);
  /// Sets the box to the cells the sprite covers as it is placed (one cell without a
  /// sprite or for a sprite of no size), drawn in by CELL_BOX_INSET on every side: objects
  /// on neighbouring cells then neither touch nor collide, while objects in one cell do.
  /// setSprite() sets the box again, so call this after it.
  void setCellBox();
  /// The box, relative to the position.
  Box getBox() const { return box; }
  /// Sets the direction of motion, stored with length 1, or as it is when it has no
  /// length.
  void setDirection(Vector newDirection);
  /// The direction of motion, as setDirection() stored it.
  Vector getDirection() const { return direction; }
  /// Sets the speed, in cells per pass of the game loop.
  void setSpeed(float newSpeed) { speed = newSpeed; }
  /// The speed, in cells per pass of the game loop.
  float getSpeed() const { return speed; }
  /// The direction times the speed: the displacement the world applies at each pass.
  Vector getVelocity() const { return direction * speed; }
  /// Attaches a sprite and starts it afresh, whatever was set before: placed as asked
  /// (isCentered() true for CENTERED, false for TOP_LEFT), at frame 0, each frame shown
  /// for one draw (slowdown 1, count 0), and with the box of the sprite's whole size over
  /// the cells it covers so placed: (-w/2, -h/2) to (w/2, h/2) centred, (-1/2, -1/2) to
  /// (w - 1/2, h - 1/2) from the top-left, so that one picture has one box however it is
  /// placed. A frame, slowdown, centring or box set before the call is not kept: set them
  /// after it. None detaches the sprite and changes nothing else.
  void setSprite(Sprite *newSprite, SpritePlacement placement = SpritePlacement::CENTERED);
  /// The sprite, or none.
  Sprite *getSprite() const { return sprite; }
  /// When true, the sprite is drawn centred on the position, otherwise from its top-left
  /// character there. Only the drawing changes, not the box: setSprite() places both.
  void setCentered(bool value) { centered = value; }
  /// True when the sprite is drawn centred on the position.
  bool isCentered() const { return centered; }
  /// Sets the index of the frame drawn next.
  void setSpriteIndex(int index) { spriteIndex = index; }
  /// The index of the frame drawn next.
  int getSpriteIndex() const { return spriteIndex; }
  /// Sets how many draws each frame is shown for; 0 stops the animation.
  void setSpriteSlowdown(int slowdown) { spriteSlowdown = slowdown; }
  /// How many draws each frame is shown for; 0 when the animation is stopped.
  int getSpriteSlowdown() const { return spriteSlowdown; }
  /// Sets the count of draws the current frame has been shown for.
  void setSpriteSlowdownCount(int count) { spriteSlowdownCount = count; }
  /// The count of draws the current frame has been shown for.
  int getSpriteSlowdownCount() const { return spriteSlowdownCount; }
  /// Sets the sprite character that is not drawn, leaving what is under it; '0' leaves
  /// every character drawn.
  void setTransparency(char character) { transparency = character; }
  /// The sprite character that is not drawn; '0' (until set) for none.
  char getTransparency() const { return transparency; }
  /// When true, the cell of each sprite character is painted in the sprite's background
  /// colour (black unless the sprite names another) before it is drawn.
  void setBackground(bool value) { background = value; }
  /// True (until set) when sprite characters are drawn over their background colour.
  bool hasBackground() const { return background; }
  /// Whether the world draws the object wherever its box is, in the view or not: view
  /// objects are, as they place themselves relative to the view.
  bool isDrawnAnywhere() const { return drawnAnywhere; }

protected:
  /// When true, the world draws the object wherever its box is.
  void setDrawnAnywhere(bool value) { drawnAnywhere = value; }

private:
  // The world's index keeps the place of the object's entry here.
  friend class CollisionGrid;

  // The sprite's cells as it is placed, relative to the position; one cell without it.
  Box getSpriteCells() const;

  int id;
  std::string type = "Object";
  Tags tags = OBJECT_TAG;
  int gridSlot = -1;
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

/// The object's box placed at its own position, or at another one. Collision searches
/// ask these for every neighbour, so they are written out here.
inline Box getWorldBox(const Object *object, Vector where) {
  const Box box = object->getBox();
  return Box(box.corner + where, box.farCorner + where);
}
/// The object's box placed at its own position.
inline Box getWorldBox(const Object *object) {
  return getWorldBox(object, object->getPosition());
}

/// Whether the closed ranges [a, a + aw] and [b, b + bw] share a point; false for NaN.
inline bool rangesOverlap(float a, float aw, float b, float bw) {
  return (b >= a && b <= a + aw) || (a >= b && a <= b + bw);
}

/// Whether two boxes overlap, as closed intervals on both axes: boxes that only touch
/// overlap; NaN overlaps nothing.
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

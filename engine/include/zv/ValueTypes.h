#pragma once
/// \file
/// The small value types shared by the whole engine: positions, boxes and colours.

#include <cmath>

/// The character-cell game engine: its managers, the objects of the world, their events
/// and the sprites and sounds they are drawn and heard with.
namespace zv {

/// A position or a displacement in character cells; x grows to the right, y downwards.
struct Vector {
  float x = 0.0f; ///< The horizontal coordinate, growing to the right.
  float y = 0.0f; ///< The vertical coordinate, growing downwards.

  /// The origin, (0, 0).
  Vector() = default;
  /// The vector (x_, y_).
  Vector(float x_, float y_) : x(x_), y(y_) {}

  /// The Euclidean length of the vector.
  float getLength() const { return std::sqrt(x * x + y * y); }
  /// The sum, coordinate by coordinate.
  Vector operator+(const Vector &o) const { return Vector(x + o.x, y + o.y); }
  /// The difference, coordinate by coordinate.
  Vector operator-(const Vector &o) const { return Vector(x - o.x, y - o.y); }
  /// Both coordinates multiplied by f.
  Vector operator*(float f) const { return Vector(x * f, y * f); }
  /// True when both coordinates are equal.
  bool operator==(const Vector &o) const { return x == o.x && y == o.y; }
  /// True when either coordinate differs.
  bool operator!=(const Vector &o) const { return !(*this == o); }
};

/// An axis-aligned box from its upper-left corner to its lower-right far corner.
struct Box {
  Vector corner;    ///< The upper-left corner.
  Vector farCorner; ///< The lower-right corner.

  /// The empty box with both corners at the origin.
  Box() = default;
  /// The box from corner c to far corner f.
  Box(Vector c, Vector f) : corner(c), farCorner(f) {}

  /// The far corner's x less the corner's x.
  float getWidth() const { return farCorner.x - corner.x; }
  /// The far corner's y less the corner's y.
  float getHeight() const { return farCorner.y - corner.y; }
  /// The point halfway between the corners: the corner plus half the width across and
  /// half the height down.
  Vector getCentre() const { return Vector(corner.x + getWidth() / 2, corner.y + getHeight() / 2); }
};

/// The eight engine colours; any other value is drawn white.
enum Color : int {
  BLACK = 0,   ///< Black.
  RED = 1,     ///< Red.
  GREEN = 2,   ///< Green.
  YELLOW = 3,  ///< Yellow.
  BLUE = 4,    ///< Blue.
  MAGENTA = 5, ///< Magenta.
  CYAN = 6,    ///< Cyan.
  WHITE = 7,   ///< White.
};

/// The colour of sprites that set none: white.
const Color COLOR_DEFAULT = WHITE;

} // namespace zv

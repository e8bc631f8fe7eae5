#pragma once
// The small value types shared by the whole engine: positions, boxes and colours.

#include <cmath>

namespace zv {

// A position or a displacement in character cells; x grows to the right, y downwards.
struct Vector {
  float x = 0.0f;
  float y = 0.0f;

  Vector() = default;
  Vector(float x_, float y_) : x(x_), y(y_) {}

  float getLength() const { return std::sqrt(x * x + y * y); }
  Vector operator+(const Vector &o) const { return Vector(x + o.x, y + o.y); }
  Vector operator-(const Vector &o) const { return Vector(x - o.x, y - o.y); }
  Vector operator*(float f) const { return Vector(x * f, y * f); }
  bool operator==(const Vector &o) const { return x == o.x && y == o.y; }
  bool operator!=(const Vector &o) const { return !(*this == o); }
};

// An axis-aligned box from its upper-left corner to its lower-right far corner.
struct Box {
  Vector corner;
  Vector farCorner;

  Box() = default;
  Box(Vector c, Vector f) : corner(c), farCorner(f) {}

  float getWidth() const { return farCorner.x - corner.x; }
  float getHeight() const { return farCorner.y - corner.y; }
};

// The eight engine colours; any other value is drawn white.
enum Color : int {
  BLACK = 0,
  RED = 1,
  GREEN = 2,
  YELLOW = 3,
  BLUE = 4,
  MAGENTA = 5,
  CYAN = 6,
  WHITE = 7,
};

const Color COLOR_DEFAULT = WHITE;

} // namespace zv

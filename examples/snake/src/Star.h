#pragma once
// A star for the snake to eat, twinkling. Eaten, it moves to a free cell of the field
// that its own pseudo-random sequence picks.

#include <zv/Object.h>

class Star : public zv::Object {
public:
  Star(zv::Vector where, unsigned seed);
  // Moves to the next free cell of the sequence inside the walls.
  void moveOn();

private:
  unsigned next();
  unsigned state;
};

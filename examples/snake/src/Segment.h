#pragma once
// One cell of the snake's body, behind its head.

#include <zv/Object.h>

class Segment : public zv::Object {
public:
  explicit Segment(zv::Vector where);
};

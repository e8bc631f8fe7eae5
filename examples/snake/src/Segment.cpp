#include "Segment.h"

#include <zv/ResourceManager.h>

Segment::Segment(zv::Vector where) {
  setType("Segment");
  setSprite(zv::ResourceManager::getInstance().getSprite("segment"), zv::SpritePlacement::TOP_LEFT);
  // The segments before and after it, and the head, touch it without colliding; the head
  // moving onto it collides.
  setCellBox();
  setSolidness(zv::SOFT);
  setPosition(where);
}

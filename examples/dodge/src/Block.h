#pragma once
// A falling block. It scores a point when it leaves the bottom of the world and ends the
// game when it hits the player.

#include <zv/Object.h>

class Block : public zv::Object {
public:
  explicit Block(zv::Vector where);
  int eventHandler(const zv::Event &event) override;
};

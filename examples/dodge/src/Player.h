#pragma once
// The player: three characters on the bottom row, moved left and right by the arrow keys
// or A and D, one cell a pass while a key is held, never out of the window.

#include <zv/Object.h>

class Player : public zv::Object {
public:
  Player();
  int eventHandler(const zv::Event &event) override;
};

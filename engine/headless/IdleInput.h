#pragma once

#include <zv/InputSource.h>

namespace zv {

// The input of a window nobody sits at: no event comes, nothing is held. A window in
// memory has no keys of its own; a test or a replay hands the engine its input.
class IdleInput : public InputSource {
public:
  bool pollEvent(WindowEvent &) override { return false; }
  bool isKeyPressed(Key) override { return false; }
  bool isButtonPressed(MouseButton) override { return false; }
  void getPointerPosition(int &x, int &y) override { x = y = 0; }
};

} // namespace zv

#pragma once
// The player's keyboard and mouse, through the real window.

#include "SfmlEvents.h"
#include <zv/InputSource.h>

namespace sf {
class Window;
} // namespace sf

namespace zv {

class SfmlInput : public InputSource {
public:
  explicit SfmlInput(sf::Window &source) : window(source) {}

  bool pollEvent(WindowEvent &event) override;
  bool isKeyPressed(Key key) override;
  bool isButtonPressed(MouseButton button) override;
  void getPointerPosition(int &x, int &y) override;

private:
  sf::Window &window;
  SfmlEvents events;
  bool lossLogged = false;
};

} // namespace zv

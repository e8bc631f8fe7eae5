#pragma once
// The player's keyboard and mouse, through the real window.

#include "InputSource.h"

namespace sf {
class Window;
}

namespace zv {

class SfmlInput : public InputSource {
public:
  explicit SfmlInput(sf::Window &window) : window(window) {}

  bool pollEvent(WindowEvent &event) override;
  bool isKeyPressed(int keyCode) override;
  bool isButtonPressed(int buttonCode) override;
  void getPointerPosition(int &x, int &y) override;

private:
  sf::Window &window;
  // Whether each button's press has come through the window's events and its release
  // has not: X answers a query for the buttons' state before it delivers the press
  // event, and a button must not count as held before its click has been seen.
  bool pressSeen[3] = {false, false, false};
  bool lossLogged = false;
};

} // namespace zv

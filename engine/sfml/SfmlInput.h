#pragma once
// The player's keyboard and mouse, through the real window.

#include "LogLine.h"
#include "SfmlEvents.h"
#include <zv/InputSource.h>

#include <SFML/System/Vector2.hpp>

#include <utility>

namespace sf {
class Window;
} // namespace sf

namespace zv {

class SfmlInput : public InputSource {
public:
  // The pointer is given in the pixels the game draws in, drawn, which a window shown
  // smaller scales. The log hears of the window's loss.
  SfmlInput(sf::Window &source, sf::Vector2f drawn, LogLine logLine)
      : window(source), drawnSize(drawn), log(std::move(logLine)) {}

  bool pollEvent(WindowEvent &event) override;
  bool isKeyPressed(Key key) override;
  bool isButtonPressed(MouseButton button) override;
  void getPointerPosition(int &x, int &y) override;

private:
  // A place in the window's own pixels, in those the game draws in.
  void toDrawn(int &x, int &y) const;

  sf::Window &window;
  sf::Vector2f drawnSize;
  LogLine log;
  SfmlEvents events;
  bool lossLogged = false;
};

} // namespace zv

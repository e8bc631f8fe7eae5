#pragma once
// The real window's events in the engine's terms, with what they tell of the keys and
// buttons held down.

#include <zv/InputSource.h>

#include <array>

namespace sf {
class Event;
} // namespace sf

namespace zv {

class SfmlEvents {
public:
  WindowEvent translate(const sf::Event &raw);

  bool isKeyDown(Key key) const;
  // Whether the button's press has come through and its release has not.
  bool isPressSeen(MouseButton button) const;

private:
  // Which keys are down, from the press and release events: asking the library for
  // each key costs a round trip to the X server, 66 of them a pass.
  std::array<bool, MAX_KEY + 1> keysDown{};
  // X answers a query for the buttons' state before it delivers the press event, and a
  // button must not count as held before its click has been seen.
  std::array<bool, MIDDLE + 1> pressSeen{};
};

} // namespace zv

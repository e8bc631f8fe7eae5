#pragma once
// What an automated player sees of a game in play and how it acts on it: the money, the
// towers, the road and the free places beside it, read off the world, a place free where
// the reticle itself finds it free; and the player's hands, which act only as a player
// does, through the pointer, the keys and the mouse buttons, at the pixels the window's
// own cell size gives.

#include <zv/EventKeyboard.h>
#include <zv/ValueTypes.h>

#include <vector>

class Tower;
struct TowerKind;

namespace zv {
class ScriptedInput;
}

// Read-only looks at the game in play.
namespace field {

int money();
// The road's nodes from its entrance on.
std::vector<zv::Vector> road();
std::vector<const Tower *> towers();
// The places a tower could stand beside the road, one lattice cell away from a node, in
// the road's order from its entrance, each once; only places the screen shows.
std::vector<zv::Vector> placesAlongRoad();
// The world position the reticle takes with the pointer at this pixel of the window.
zv::Vector reticleAt(int x, int y);
// The window pixel that puts the reticle nearest this world position; false when the
// position is off the screen.
bool pixelOf(zv::Vector where, int &x, int &y);
// Whether the reticle would build here now, money aside.
bool isFree(zv::Vector where);
// What the next level of this tower costs.
double nextLevelPrice(const Tower &tower);

} // namespace field

// The player's input for the coming pass: at most one build or one upgrade.
class Hands {
public:
  explicit Hands(zv::ScriptedInput &source) : input(source) {}

  // Lets go of what the last pass held.
  void beginPass();
  void press(zv::Key key);
  // Holds the key down for this pass.
  void hold(zv::Key key);
  // Chooses the kind and presses the left button on the place; false when the place is
  // off the screen.
  bool build(const TowerKind &kind, zv::Vector where);
  // Clears the choice and clicks on the tower; false when it is off the screen.
  bool upgrade(const Tower &tower);

private:
  zv::ScriptedInput &input;
  std::vector<zv::Key> held;
};

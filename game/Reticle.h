#pragma once
// The player's cursor on the playing field: follows the mouse, chooses a tower kind,
// builds and upgrades towers, scrolls the view and ends the game.

#include <zv/Object.h>

namespace zv {
class EventKeyboard;
class EventMouse;
} // namespace zv

class Reticle : public zv::Object {
public:
  Reticle();

  int eventHandler(const zv::Event &event) override;
  void draw() override;

  int handleMouse(const zv::EventMouse &event);
  int handleKeyboard(const zv::EventKeyboard &event);
  // No object of the world but the reticle itself and the view objects overlaps the box
  // (world coordinates).
  bool isPlaceFree(const zv::Box &box) const;

  int getSelectedKind() const { return selectedKind; }

private:
  void upgradeTowersUnder();
  void build();

  int selectedKind = 0; // 0 none, else the chosen kind's place in TOWER_KINDS, from 1
};

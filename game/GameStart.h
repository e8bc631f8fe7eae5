#pragma once
// The title screen: an animated picture, and the enemies to come, shown until the player
// presses P or Q.

#include "EnemyTable.h"
#include <zv/ViewObject.h>

class GameStart : public zv::ViewObject {
public:
  GameStart();

  int eventHandler(const zv::Event &event) override;
  // The picture, not a label and a value: the view object's own drawing is passed over.
  void draw() override {
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    Object::draw();
    drawEnemyTable(*this);
  }

  bool isQuitChosen() const { return quitChosen; }

private:
  bool quitChosen = false;
};

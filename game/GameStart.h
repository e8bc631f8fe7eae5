#pragma once
// The title screen: an animated picture shown until the player presses P or Q.

#include <zv/ViewObject.h>

class GameStart : public zv::ViewObject {
public:
  GameStart();

  int eventHandler(const zv::Event &event) override;
  // The picture, not a label and a value: the view object's own drawing is passed over.
  // NOLINTNEXTLINE(bugprone-parent-virtual-call)
  void draw() override { Object::draw(); }

  bool isQuitChosen() const { return quitChosen; }

private:
  bool quitChosen = false;
};

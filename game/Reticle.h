#pragma once
// The player's cursor on the playing field: follows the mouse, chooses a tower kind,
// builds and upgrades towers, says why a build is refused, shows a tower's reach and
// price, scrolls the view, pauses and ends the game.

#include "ScreenSpace.h"
#include <zv/Object.h>

#include <string>
#include <vector>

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
  // No object of the world but the reticle itself overlaps the box (world coordinates),
  // and no view object covers it on the screen.
  bool isPlaceFree(const zv::Box &box) const;
  // Whether pressing the left button would build the chosen kind here now.
  bool canBuild() const;

  int getSelectedKind() const { return selectedKind; }
  // Why the last build was refused, while it shows; empty otherwise.
  const std::string &getNotice() const { return notice; }

private:
  void upgradeTowersUnder();
  void build();
  // The reason stands under the reticle for as long as an upgrade's price does.
  void refuse(const std::string &reason);
  // The player acts again: the refusals shown so far go.
  void dismissRefusals();
  // Around the reticle, each clear of the texts drawn before it.
  void drawHints(Taken &taken) const;
  // A tower's or a kind's values in a panel by the reticle.
  void drawStats(const std::vector<PanelLine> &lines, Taken &taken) const;

  int selectedKind = 0; // 0 none, else the chosen kind's place in TOWER_KINDS, from 1
  std::string notice;
  zv::Vector noticeAt;
  int noticeSteps = 0;
};

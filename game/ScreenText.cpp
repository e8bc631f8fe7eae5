#include "ScreenText.h"

#include "ScreenSpace.h"
#include "Tally.h"
#include <zv/DisplayManager.h>
#include <zv/Event.h>
#include <zv/WorldManager.h>

#include <vector>

ScreenText::ScreenText(const std::string &shown, int steps, zv::Vector where, zv::Color shade)
    : text(shown), lifetime(steps), color(shade) {
  setType("ScreenText");
  setAltitude(4);
  setSolidness(zv::SPECTRAL);
  setPosition(where);
  if (text == GAME_OVER_TEXT)
    shape = GAME_OVER_FRAME;
  else if (text == summaryLine())
    shape = IN_GAME_OVER_FRAME;
}

int ScreenText::eventHandler(const zv::Event &event) {
  if (!event.isType(zv::STEP_EVENT))
    return 0;
  if (lifetime == 0) {
    // The broadcast works on a copy of the world's list and moves on to the next
    // object, so nothing touches this text once it is gone.
    delete this;
    return 1;
  }
  if (lifetime != -1)
    --lifetime;
  return 1;
}

void ScreenText::draw() {
  if (dismissed)
    return;
  if (shape == GAME_OVER_FRAME)
    drawGameOverFrame();
  else if (shape == PLAIN)
    drawTextInside(getPosition(), text, zv::CENTER_JUSTIFIED, color);
}

// The title on the text's own row, centred on its position as the text would be, a blank
// row, then the summary's lines.
void ScreenText::drawGameOverFrame() const {
  std::vector<PanelLine> lines = {{text, color, true}, {"", color, true}};
  for (const std::string &line : summaryLines())
    lines.push_back({line, color, true});
  const zv::Vector size = panelSize(lines);
  const zv::Vector onScreen = getPosition() - zv::WorldManager::getInstance().getView().corner;
  drawPanel(onScreen - zv::Vector(static_cast<float>(static_cast<int>(size.x) / 2), 1), lines,
            color);
}

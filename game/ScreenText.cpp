#include "ScreenText.h"

#include <zv/DisplayManager.h>
#include <zv/Event.h>
#include <zv/WorldManager.h>

ScreenText::ScreenText(const std::string &shown, int steps, zv::Vector where, zv::Color shade)
    : text(shown), lifetime(steps), color(shade) {
  setType("ScreenText");
  setAltitude(4);
  setSolidness(zv::SPECTRAL);
  setPosition(where);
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
  zv::DisplayManager::getInstance().drawString(getPosition(), text, zv::CENTER_JUSTIFIED, color,
                                               true);
}

#include "Bank.h"

#include "ScreenRules.h"

#include <zv/EventStep.h>

Bank *Bank::instance = nullptr;

Bank::Bank() {
  setLabel("Money");
  setValue(START_MONEY);
  setColor(zv::YELLOW);
  setLocation(zv::BOTTOM_RIGHT);
  // The window's last row shows only the top of its characters: the box's lower edge
  // stands on the row above it.
  if (screenRules().roadInSight)
    setPosition(getPosition() - zv::Vector(0, 1));
}

Bank::~Bank() {
  // The world deletes the bank at its shut-down; a later call makes a new one.
  if (instance == this)
    instance = nullptr;
}

Bank &Bank::getInstance() {
  // Made on the heap because the world owns it and deletes it.
  if (!instance)
    instance = new Bank();
  return *instance;
}

int Bank::eventHandler(const zv::Event &event) {
  if (ViewObject::eventHandler(event) == 1)
    return 1;
  if (!event.isType(zv::STEP_EVENT))
    return 0;
  if (static_cast<const zv::EventStep &>(event).getStepCount() % INCOME_PERIOD == 0)
    // In double: a float would round large sums of money even when income is 0.
    setValue(static_cast<int>(static_cast<double>(getValue()) + static_cast<double>(income)));
  return 1;
}

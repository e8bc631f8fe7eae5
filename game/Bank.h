#pragma once
// The player's money, shown at the bottom right. There is one bank; the world owns it
// like every other object.

#include <zv/ViewObject.h>

const int START_MONEY = 200;
const int INCOME_PERIOD = 30;

class Bank : public zv::ViewObject {
public:
  // The one bank, made on the first call.
  static Bank &getInstance();
  ~Bank() override;

  int eventHandler(const zv::Event &event) override;

  float getIncome() const { return income; }
  void setIncome(float perPeriod) { income = perPeriod; }

private:
  Bank();

  static Bank *instance;
  float income = 0;
};

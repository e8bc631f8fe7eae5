#include "ScreenRules.h"

ScreenRules &screenRules() {
  static ScreenRules rules;
  return rules;
}

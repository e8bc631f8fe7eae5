/*
 * Keeps one set of rules for the process and switches both by comparing an engine version with
 * SCREEN_RULES_SINCE.
 */
#include "ScreenRules.h"

#include <zv/Version.h>

ScreenRules &screenRules() {
  static ScreenRules rules;
  return rules;
}

void useScreenRulesOf(const std::string &engineVersion) {
  const bool today = !zv::isVersionBefore(engineVersion, SCREEN_RULES_SINCE);
  screenRules().roadInSight = today;
  screenRules().bestGamesListed = today;
}

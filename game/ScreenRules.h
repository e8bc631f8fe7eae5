#pragma once
// The rules of what the screen shows that also decide where a press lands, or how the
// world's objects are numbered, so that a recording replays under the rules it was played
// with. Games recorded by an engine before SCREEN_RULES_SINCE replay with both off.

#include <string>

struct ScreenRules {
  // On: the view keeps the entrance, the goal and as much road as fits clear of every HUD
  // box, and follows the goal as the road grows until the player scrolls; the HUD's
  // bottom boxes stand one row higher, clear of the window's last row, which shows only
  // the top of its characters; M shows the overview map. Off: the view keeps the
  // entrance clear of the HUD's rows and stays where it is put, the Money box stands on
  // the second row from the bottom, and M does nothing.
  bool roadInSight = true;
  // On: the title screen has its list of the best games kept, a view object made in
  // replays too (where it shows nothing), so that a replay's objects are numbered as its
  // game's were. Off: the title has no such object, as before games were kept.
  bool bestGamesListed = true;
};

// The first engine version whose games were played under today's rules.
const char SCREEN_RULES_SINCE[] = "0.2.0";

// The rules of the program's games, kept from one game to the next: a replay sets them
// before the engine starts.
ScreenRules &screenRules();

// Sets the rules that games recorded by this engine version were played under.
void useScreenRulesOf(const std::string &engineVersion);

#pragma once
// The rules of what the screen shows that also decide where a press lands, so that a
// recording replays only under the rules it was played with. Games played before the
// view kept the road in sight replay with roadInSight off.

struct ScreenRules {
  // On: the view keeps the entrance, the goal and as much road as fits clear of every HUD
  // box, and follows the goal as the road grows until the player scrolls; the HUD's
  // bottom boxes stand one row higher, clear of the window's last row, which shows only
  // the top of its characters; M shows the overview map. Off: the view keeps the
  // entrance clear of the HUD's rows and stays where it is put, the Money box stands on
  // the second row from the bottom, and M does nothing.
  bool roadInSight = true;
};

// The rules of the program's games, kept from one game to the next: a replay sets them
// before the engine starts.
ScreenRules &screenRules();

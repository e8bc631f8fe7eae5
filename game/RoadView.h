#pragma once
// Where the view stands on the road: when play begins, whenever the player asks for it,
// and, while the player has not scrolled away, as the road grows.

class Path;

// The rows at the top and at the bottom of the screen that the HUD's boxes take.
const int HUD_ROWS = 3;

// Whether the node is drawn whole on the screen, clear of the HUD's rows, with the
// view's top-left corner at corner (world cells).
bool isNodeInView(const Path &node, float cornerX, float cornerY);
// Whether the node is drawn whole on the screen, off the window's last row and clear of
// every HUD box, with the view's top-left corner at corner (world cells). Of the
// entrance, whose left half lies outside the world, the part inside it.
bool isNodeInSight(const Path &node, float cornerX, float cornerY);

// Places the view on the road as well as the screen allows. Under the screen rules that
// keep the road in sight: the entrance and the goal clear of every HUD box (when both do
// not fit, the entrance, and the goal not half under a HUD box), as many other nodes as
// the screen can hold, the road nearest the middle of the screen. Otherwise: the view's left edge
// on the world's, the entrance on the screen clear of the HUD's rows, as many nodes as the screen
// holds, the road's rows as near the middle of the screen as that leaves them. The view follows the
// road from here on, until the player scrolls.
void showRoad();
// The player scrolled: the view stays where the player put it.
void stopFollowingRoad();
// Once the road has grown, places the view on it again if its goal was in sight before
// and is no longer (under a HUD box or out of the view), keeping the goal first, while
// the view follows the road and only under the screen rules that keep the road in sight.
// True when the view moved.
bool followRoad();

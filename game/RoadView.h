#pragma once
// Where the view stands on the road: when play begins, and again whenever the player
// asks for it.

class Path;

// The rows at the top and at the bottom of the screen that the HUD's boxes take.
const int HUD_ROWS = 3;

// Whether the node is drawn whole on the screen, clear of the HUD's rows, with the
// view's top-left corner at corner (world cells).
bool isNodeInView(const Path &node, float cornerX, float cornerY);

// Places the view on the road as well as the screen allows: the view's left edge on the
// world's, the entrance always on the screen, and of the rest as many nodes as the
// screen can hold, the road's rows as near the middle of the screen as that leaves them.
void showRoad();

#pragma once
// A map of the whole world in the view's bottom-left corner, shown and hidden with M:
// the road, its goal, the towers, the enemies as dots, and the outline of the view.

#include <zv/ValueTypes.h>

void toggleOverviewMap();
bool isOverviewMapShown();
// The cells the map takes on the screen, frame included (view cells, as
// zv::ViewObject::getScreenBox gives them).
zv::Box overviewMapBox();
// Draws the map when it is shown.
void drawOverviewMap();

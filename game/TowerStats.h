#pragma once
// What a tower does, as the reticle shows it: the kind's name, its level, damage, range
// and time between shots, and what the next level adds for its price.

#include "ScreenSpace.h"

#include <vector>

class Tower;
struct TowerKind;

// The panel of a kind about to be built: its values at level 0 and its price. Both panels
// stay as they are until the next call of either.
const std::vector<PanelLine> &kindStats(const TowerKind &kind);
// The panel of a tower standing: its values now, at its level.
const std::vector<PanelLine> &towerStats(const Tower &tower);

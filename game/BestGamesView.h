#pragma once
// The best games kept, listed on the title screen under its picture: the best first,
// in one column where the rows below the picture allow it, else in two. Nothing is shown
// when the game keeps no scores (a replay).

#include "Scores.h"
#include <zv/ViewObject.h>

#include <string>
#include <vector>

class BestGamesView : public zv::ViewObject {
public:
  // Lists these games under the title's picture.
  explicit BestGamesView(std::vector<Score> best);

  // NOLINTNEXTLINE(bugprone-parent-virtual-call)
  void draw() override;

  // The lines drawn in a view of this many columns with this many rows to spare.
  std::vector<std::string> shownLines(int columns, int rows) const;

private:
  std::vector<Score> best;
  int pictureRows = 0; // the height of the title's picture
};

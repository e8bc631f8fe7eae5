// The title screen's table of the enemy kinds: each kind's name, picture, speed, health
// at wave 1 and reward, worked out from the kinds' rules, above the title picture.

#include "GameTestKit.h"

#include "GameStart.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

// Speeds of 0.15, 0.1 and 0.05 cells a step at 33 ms a step; health 4 + 10, 8 + 30 and
// 16 + 80 at wave 1; rewards 10, 15 and 25.
const char *const TABLE[] = {
    "The enemies, with their health at wave 1:",
    "Light  o        4.5 cells/s  health 14  reward 10",
    "Medium <O>      3.0 cells/s  health 38  reward 15",
    "Heavy  [#] o-o  1.5 cells/s  health 96  reward 25",
};

ZorvanEngine::Options desktop(int width, int height) {
  ZorvanEngine::Options options;
  options.desktopWidth = width;
  options.desktopHeight = height;
  return options;
}

struct TitleCase {
  const char *name;
  int width, height;
  int firstRow;   // of the table, or -1 where it has no room
  int pictureRow; // the title picture's top row, when the table leaves it uncovered
};

void PrintTo(const TitleCase &c, std::ostream *os) {
  *os << c.name;
}

class EnemyTable : public ::testing::TestWithParam<TitleCase> {};

// With room above the picture the table ends a blank row above it; a lower screen shows the
// picture alone, uncovered.
TEST_P(EnemyTable, NamesEveryKindAboveTheTitlePicture) {
  const TitleCase &c = GetParam();
  ZorvanEngine engine(desktop(c.width, c.height));
  ASSERT_EQ(loadResources(), 0);
  new GameStart();
  kit::world().draw();
  zv::DisplayManager::getInstance().swapBuffers();

  zv::MemorySurface &screen = engine.surface();
  const int columns = screen.getColumns();
  const int left = static_cast<int>(static_cast<float>(columns) / 2 - 24);
  if (c.firstRow < 0) {
    for (int row = 0; row < screen.getRows(); ++row)
      EXPECT_EQ(screen.row(row).find("enemies"), std::string::npos) << screen.row(row);
    EXPECT_NE(screen.row(c.pictureRow).find("_______"), std::string::npos);
    return;
  }
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(kit::shownAt(screen, left, c.firstRow + i, 49).find(TABLE[i]), 0u)
        << "row " << c.firstRow + i << ": " << screen.row(c.firstRow + i);
  }
  if (c.pictureRow >= 0) {
    EXPECT_EQ(screen.row(c.pictureRow - 1), std::string(static_cast<size_t>(columns), ' '));
    EXPECT_NE(screen.row(c.pictureRow).find("_______"), std::string::npos);
  }
  // The names in white, each picture in its sprite's colour.
  EXPECT_EQ(screen.cell(left, c.firstRow + 1).color, zv::WHITE);
  EXPECT_EQ(screen.cell(left + 7, c.firstRow + 1).color, zv::WHITE);
  EXPECT_EQ(screen.cell(left + 7, c.firstRow + 2).color, zv::BLUE);
  EXPECT_EQ(screen.cell(left + 11, c.firstRow + 3).color, zv::RED);
  EXPECT_EQ(screen.cell(left + 16, c.firstRow + 3).color, zv::WHITE);
}

INSTANTIATE_TEST_SUITE_P(Title, EnemyTable,
                         ::testing::Values(TitleCase{"At1920x1080", 1920, 1080, 6, 11},
                                           TitleCase{"At1366x768", 1366, 768, 0, 5},
                                           TitleCase{"At800x600", 800, 600, -1, 2}),
                         kit::ByName());

} // namespace

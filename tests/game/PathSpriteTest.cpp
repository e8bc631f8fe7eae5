// Checks the hand-drawn sprite files: that each one is well formed, and that
// the road tiles join into one continuous road whichever way the path turns.

#include "EnemyKind.h"
#include "TowerKind.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

struct SpriteFile {
  int width = 0;
  int height = 0;
  std::string color;
  std::vector<std::vector<std::string>> frames;
};

// Reads a sprite file of the tree strictly: headers in order, every row exactly
// `width` long, "end" after each frame, "eof" last, and a line end after every line.
SpriteFile readSpriteAt(const std::string &name, const std::string &file) {
  SpriteFile sprite;
  std::ifstream in(std::string(ZV_SOURCE_DIR) + "/" + file, std::ios::binary);
  EXPECT_TRUE(in.is_open()) << name;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(!text.empty() && text.back() == '\n') << name << ": last line has no line end";
  std::vector<std::string> lines;
  for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));

  size_t next = 0;
  auto header = [&](const std::string &tag) {
    if (next >= lines.size() || lines[next].rfind(tag + " ", 0) != 0) {
      ADD_FAILURE() << name << ": expected the " << tag << " line";
      return std::string();
    }
    return lines[next++].substr(tag.size() + 1);
  };
  const int count = std::atoi(header("frames").c_str());
  sprite.width = std::atoi(header("width").c_str());
  sprite.height = std::atoi(header("height").c_str());
  sprite.color = header("color");
  // A negative height reads as none, and the checks below then fail on it.
  const auto height = static_cast<std::size_t>(std::max(sprite.height, 0));
  for (int f = 0; f < count && next + height < lines.size(); ++f) {
    const auto first = lines.begin() + static_cast<std::ptrdiff_t>(next);
    std::vector<std::string> rows(first, first + static_cast<std::ptrdiff_t>(height));
    for (const std::string &row : rows) {
      EXPECT_EQ(static_cast<int>(row.size()), sprite.width)
          << name << " frame " << f << ": \"" << row << "\"";
      for (char c : row)
        EXPECT_TRUE(c >= ' ' && c <= '~') << name << " frame " << f << ": bad character";
    }
    next += height;
    EXPECT_EQ(lines[next++], "end") << name << " frame " << f;
    sprite.frames.push_back(rows);
  }
  EXPECT_EQ(static_cast<int>(sprite.frames.size()), count) << name;
  EXPECT_EQ(next + 1, lines.size()) << name << ": expected one last line, eof";
  EXPECT_TRUE(next < lines.size() && lines[next] == "eof") << name;
  return sprite;
}

SpriteFile readSpriteFile(const std::string &name) {
  return readSpriteAt(name, "sprites/" + name + "-spr.txt");
}

// The sizes that any sprite of its sort must keep.
struct SpriteBounds {
  int minFrames, maxFrames, minWidth, maxWidth, minHeight, maxHeight;
};

void expectWithin(const SpriteFile &s, const SpriteBounds &b) {
  const std::set<std::string> colors = {"black", "red",     "green", "yellow",
                                        "blue",  "magenta", "cyan",  "white"};
  const int frames = static_cast<int>(s.frames.size());
  EXPECT_TRUE(frames >= b.minFrames && frames <= b.maxFrames) << frames << " frames";
  EXPECT_TRUE(s.width >= b.minWidth && s.width <= b.maxWidth) << "width " << s.width;
  EXPECT_TRUE(s.height >= b.minHeight && s.height <= b.maxHeight) << "height " << s.height;
  EXPECT_EQ(colors.count(s.color), 1u) << "colour \"" << s.color << "\"";
}

TEST(SpriteFiles, AreWellFormedWithTheSizesTheGameExpects) {
  struct Case {
    const char *name;
    SpriteBounds bounds;
  };
  const Case cases[] = {
      {"reticle", {2, 2, 3, 3, 3, 3}},         {"tower", {1, 1, 3, 3, 3, 3}},
      {"gun-tower", {1, 1, 3, 3, 3, 3}},       {"rocket-tower", {1, 1, 3, 3, 3, 3}},
      {"beam-tower", {1, 1, 3, 3, 3, 3}},      {"path", {13, 13, 5, 5, 4, 4}},
      {"enemy", {1, 1, 2, 2, 1, 1}},           {"light-enemy", {1, 2, 1, 2, 1, 1}},
      {"medium-enemy", {1, 2, 2, 3, 1, 1}},    {"heavy-enemy", {1, 2, 3, 3, 1, 2}},
      {"projectile", {1, 1, 1, 1, 1, 1}},      {"bullet-projectile", {1, 1, 1, 1, 1, 1}},
      {"beam-projectile", {1, 1, 1, 1, 1, 1}}, {"rocket-projectile", {1, 1, 1, 1, 1, 1}},
      {"gamestart", {2, 8, 1, 63, 1, 22}}, // must show whole on a 64 x 24 screen
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    expectWithin(readSpriteFile(c.name), c.bounds);
  }
}

// Whatever kinds the tables hold: a tower as wide and high as the reticle over it, a shot
// of one cell, an enemy of a few cells in a row or two.
TEST(SpriteFiles, OfEveryKindAreWellFormedWithTheSizesOfTheirSort) {
  const SpriteBounds tower = {1, 1, 3, 3, 3, 3}, shot = {1, 1, 1, 1, 1, 1},
                     enemy = {1, 2, 1, 3, 1, 2};
  for (int i = 0; i < TOWER_KIND_COUNT; ++i) {
    const TowerKind &kind = *TOWER_KINDS[i];
    SCOPED_TRACE(kind.type);
    expectWithin(readSpriteAt(kind.sprite.label, kind.sprite.file), tower);
    expectWithin(readSpriteAt(kind.projectileSprite.label, kind.projectileSprite.file), shot);
  }
  for (int i = 0; i < ENEMY_KIND_COUNT; ++i) {
    const EnemyKind &kind = *ENEMY_KINDS[i];
    SCOPED_TRACE(kind.name);
    expectWithin(readSpriteAt(kind.sprite.label, kind.sprite.file), enemy);
  }
}

TEST(SpriteFiles, ReticleFramesDiffer) {
  const SpriteFile s = readSpriteFile("reticle");
  ASSERT_EQ(s.frames.size(), 2u);
  EXPECT_NE(s.frames[0], s.frames[1]);
}

enum Side { TOP, RIGHT, BOTTOM, LEFT };

// Travel directions, named by the side of a tile they leave through.
constexpr Side UP = TOP, DOWN = BOTTOM;

Side opposite(Side s) {
  return static_cast<Side>((s + 2) % 4);
}

const char *sideName(Side s) {
  static const char *const names[] = {"top", "right", "bottom", "left"};
  return names[s];
}

// The cells along one side of a tile, top to bottom or left to right.
std::string edge(const std::vector<std::string> &tile, Side side) {
  std::string cells;
  if (side == TOP || side == BOTTOM)
    return tile[side == TOP ? 0 : tile.size() - 1];
  for (const std::string &row : tile)
    cells += side == LEFT ? row.front() : row.back();
  return cells;
}

std::set<size_t> kerbs(const std::string &cells) {
  std::set<size_t> drawn;
  for (size_t i = 0; i < cells.size(); ++i)
    if (cells[i] != ' ')
      drawn.insert(i);
  return drawn;
}

struct Shape {
  int kind;
  Side enters; // travel direction on entering
  Side leaves; // travel direction on leaving
};

const Shape shapes[] = {
    {0, UP, RIGHT},  {1, UP, UP},    {2, UP, LEFT},      {3, LEFT, DOWN},
    {4, LEFT, LEFT}, {5, LEFT, UP},  {6, DOWN, RIGHT},   {7, DOWN, DOWN},
    {8, DOWN, LEFT}, {9, RIGHT, UP}, {10, RIGHT, RIGHT}, {11, RIGHT, DOWN},
};
constexpr int PATH_END = 12;

class PathSprite : public ::testing::Test {
protected:
  void SetUp() override {
    sprite = readSpriteFile("path");
    ASSERT_EQ(sprite.frames.size(), 13u);
    ASSERT_EQ(sprite.width, 5);
    ASSERT_EQ(sprite.height, 4);
  }
  const std::vector<std::string> &tile(int kind) const {
    return sprite.frames.at(static_cast<std::size_t>(kind));
  }
  SpriteFile sprite;
};

// The road crosses a tile's side through blank cells between kerbs; every
// other side is walled off completely, so a turn shows which way it goes and
// the end marker is closed all round.
TEST_F(PathSprite, RoadCrossesExactlyTheEntryAndExitSides) {
  for (const Shape &s : shapes) {
    for (Side side : {TOP, RIGHT, BOTTOM, LEFT}) {
      const std::string cells = edge(tile(s.kind), side);
      const bool crossed = side == opposite(s.enters) || side == s.leaves;
      EXPECT_EQ(cells.find(' ') != std::string::npos, crossed)
          << "kind " << s.kind << ", " << sideName(side) << " side: \"" << cells << "\"";
    }
  }
  for (Side side : {TOP, RIGHT, BOTTOM, LEFT})
    EXPECT_EQ(edge(tile(PATH_END), side).find(' '), std::string::npos) << sideName(side);
}

TEST_F(PathSprite, ConsecutiveTilesShareTheirKerbs) {
  for (const Shape &a : shapes) {
    for (const Shape &b : shapes) {
      if (b.enters != a.leaves)
        continue;
      EXPECT_EQ(kerbs(edge(tile(a.kind), a.leaves)), kerbs(edge(tile(b.kind), opposite(b.enters))))
          << "kind " << a.kind << " followed by kind " << b.kind;
    }
  }
}

} // namespace

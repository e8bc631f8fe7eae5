// A sprite with fewer frames than the game draws from it: the road's with one tile
// shape, a reticle with no pressed look. Every pass draws the missing frames again; the
// warning about each is written once, so the log stays short however long the game runs.

#include "GameTestKit.h"

#include <zv/ResourceManager.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

const char EMPTY_FRAME[] = "WARN  DisplayManager::drawFrame() Tried to draw empty frame";

TEST(ShortSprites, WarnOnceForEachFrameTheyLack) {
  const struct {
    const char *file;
    std::string contents;
    int lackedFrames; // the frames of it the game draws that the file does not have
  } cases[] = {
      {"sprites/path-spr.txt",
       "frames 1\nwidth 5\nheight 4\ncolor yellow\n+====\n|    \n|    \n|   +\nend\neof\n", 12},
      {"sprites/reticle-spr.txt",
       "frames 1\nwidth 3\nheight 3\ncolor red\n | \n- -\n | \nend\neof\n", 1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.file);
    ZorvanEngine engine;
    std::ofstream(c.file, std::ios::binary) << c.contents;
    zv::LogManager::getInstance().setFlush(true);
    ASSERT_EQ(loadResources(), 0);
    populateWorld();
    // The whole road in view, and the left button held under the reticle.
    kit::world().setView(zv::Box(zv::Vector(0, 0), zv::Vector(500, 500)));
    engine.input().holdButton(zv::LEFT);
    for (int step = 1; step <= 300; ++step)
      zv::GameManager::getInstance().pass(step);
    const std::vector<std::string> log = readLogMessages();
    const long warnings = std::count(log.begin(), log.end(), EMPTY_FRAME);
    EXPECT_GE(warnings, 1);
    EXPECT_LE(warnings, c.lackedFrames);
  }
}

} // namespace

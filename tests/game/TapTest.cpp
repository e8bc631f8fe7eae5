// A tap, the button down and up again within one pass as a touchpad or `xdotool click`
// gives it, builds the chosen tower as a held press does; a recording made by an engine
// from before replays its taps as they were played then, building nothing.

#include "GameTestKit.h"
#include "ReplayKit.h"

#include "GunTower.h"
#include "Reticle.h"

#include <set>
#include <sstream>

namespace {

const long long SEED = 1767222000;
const int TAP_PASS = 3; // the second pass of play

// The screen cell nearest the middle where the reticle's box is free, or false.
bool freeCell(int &cellX, int &cellY) {
  const std::vector<Reticle *> reticles = kit::all<Reticle>();
  if (reticles.empty())
    return false;
  const zv::Vector corner = kit::world().getView().corner;
  int best = 1 << 30;
  for (int y = 3; y < 21; ++y)
    for (int x = 2; x < 62; ++x) {
      const zv::Vector at = zv::InputManager::pixelsToCells(pixelX(static_cast<float>(x)),
                                                            pixelY(static_cast<float>(y))) +
                            corner;
      const int distance = (x - 32) * (x - 32) + (y - 12) * (y - 12);
      if (distance < best && reticles[0]->isPlaceFree(zv::getWorldBox(reticles[0], at))) {
        best = distance;
        cellX = x;
        cellY = y;
      }
    }
  return best < (1 << 30);
}

// "towers N" of a digest.
std::string towersIn(const std::string &digest) {
  const size_t at = digest.find("towers ");
  return at == std::string::npos ? "" : digest.substr(at, digest.find(',', at) - at);
}

// The first line of the text that begins so, or nothing.
std::string lineStarting(const std::string &text, const std::string &start) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);)
    if (line.compare(0, start.size(), start) == 0)
      return line;
  return "";
}

TEST(Tap, WithAKindChosenATapBuildsItAndAnOldRecordingsTapDoesNot) {
  const std::set<int> watched = {TAP_PASS + 1};
  size_t towersAfterTap = 0;
  bool placeFound = false;
  const kit::Played live =
      kit::playRecorded(SEED, watched, [&](zv::ScriptedInput &input, int pass) {
        if (pass == 1)
          input.queueKeyPress(zv::P);
        int x = 0, y = 0;
        if (pass == TAP_PASS && (placeFound = freeCell(x, y))) {
          input.queueKeyPress(zv::NUM1);
          input.queueKeyRelease(zv::NUM1);
          input.queuePointerMove(pixelX(static_cast<float>(x)), pixelY(static_cast<float>(y)));
          input.queueButtonPress(zv::LEFT, pixelX(static_cast<float>(x)),
                                 pixelY(static_cast<float>(y)));
        }
        if (pass == TAP_PASS + 1) {
          towersAfterTap = kit::all<GunTower>().size();
          input.queueKeyPress(zv::Q);
        }
      });
  ASSERT_TRUE(placeFound);
  EXPECT_EQ(towersAfterTap, 1u) << "the tap built";
  EXPECT_EQ(towersIn(live.digest), "towers 1") << live.digest;
  const std::string hold = lineStarting(live.recording, "mouse hold left "); // the tap's
  ASSERT_NE(hold, "") << live.recording;
  const std::string engineLine = "engine " + std::string(zv::engineVersion());
  ASSERT_NE(live.recording.find(engineLine + "\n"), std::string::npos) << live.recording;

  // As recorded, and with the held press taken out: the engine holds the tap again.
  const std::string tapOnly = kit::withLine(live.recording, hold, "");
  for (const std::string &text : {live.recording, tapOnly}) {
    const kit::Played again = kit::replay(text, watched);
    EXPECT_EQ(kit::counts(again.digest), kit::counts(live.digest));
    EXPECT_EQ(again.looks, live.looks);
  }
  // A recording of the engine before: its tap is a click alone, and nothing is built.
  const kit::Played old = kit::replay(kit::withLine(tapOnly, engineLine, "engine 0.1.0"), watched);
  EXPECT_EQ(towersIn(old.digest), "towers 0") << old.digest;
}

} // namespace

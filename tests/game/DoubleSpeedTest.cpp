// F plays the world at double speed: two steps a pass, drawn once, with ">>" at the
// bottom of the screen. The world after N fast passes is the world after 2N at normal
// speed; pause, building and recording work as at normal speed, a fast game replays to
// its own digest, and a recording made before the key existed replays it as nothing.

#include "GameTestKit.h"
#include "ReplayKit.h"

#include "Bank.h"
#include "GunTower.h"
#include "Health.h"
#include "SpeedView.h"
#include "WaveState.h"
#include "WaveView.h"

#include <set>

namespace {

using zv::Vector;

// A gun tower beside the road, then so many passes, the first with F pressed or not.
std::vector<std::string> play(bool fast, int passes, int &steps) {
  kit::Field field;
  populateWorld();
  new GunTower(getPathState().head->getPosition() + Vector(5, 4));
  if (fast)
    field.input().queueKeyPress(zv::F);
  field.passes(passes);
  steps = field.step;
  EXPECT_EQ(field.screen().shows("| >> |"), fast);
  EXPECT_EQ(zv::GameManager::getInstance().getStepsPerPass(), fast ? 2 : 1);
  return kit::rulesWorld();
}

TEST(DoubleSpeed, NFastPassesMakeTheWorldOf2NPassesAtNormalSpeed) {
  for (int passes : {1, 40, 300}) {
    SCOPED_TRACE(passes);
    int normalSteps = 0, fastSteps = 0;
    const std::vector<std::string> normal = play(false, 2 * passes, normalSteps);
    const std::vector<std::string> fast = play(true, passes, fastSteps);
    EXPECT_EQ(fastSteps, normalSteps);
    EXPECT_EQ(fast, normal);
  }
}

// The speed's view sits at the bottom, clear of every other HUD box, shows ">>" only while
// fast, and takes room from building only then; pause holds the fast world still.
TEST(DoubleSpeed, FTogglesItAndThePauseHoldsItStill) {
  kit::Field field;
  populateWorld();
  auto press = [&](zv::Key key) {
    field.input().queueKeyPress(key);
    field.pass();
    field.input().queueKeyRelease(key);
  };
  press(zv::F);
  const std::vector<SpeedView *> views = kit::all<SpeedView>();
  ASSERT_EQ(views.size(), 1u);
  const zv::Box box = views[0]->getScreenBox();
  // Beside the money's box, clear of the last row, which shows only its characters' tops.
  EXPECT_EQ(kit::shownAt(field.screen(), 29, 21, 6), "| >> |");
  EXPECT_EQ(field.screen().cell(29, 21).color, zv::YELLOW);
  for (zv::Object *object : kit::all<zv::ViewObject>()) {
    const auto *other = static_cast<zv::ViewObject *>(object);
    if (other == views[0] || other->getType() == "Reticle")
      continue;
    const zv::Box them = other->getScreenBox();
    EXPECT_TRUE(box.farCorner.x <= them.corner.x || them.farCorner.x <= box.corner.x ||
                box.farCorner.y <= them.corner.y || them.farCorner.y <= box.corner.y)
        << other->getLabel() << " shares cells with the speed's view";
  }

  press(zv::SPACE);
  const int step = field.step;
  const std::vector<std::string> paused = kit::rulesWorld();
  field.passes(20);
  EXPECT_EQ(field.step, step);
  EXPECT_EQ(kit::rulesWorld(), paused);
  EXPECT_TRUE(field.screen().shows("| >> |")) << "still fast while paused";
  press(zv::SPACE);
  EXPECT_EQ(field.step, step + 2);

  press(zv::F);
  EXPECT_EQ(zv::GameManager::getInstance().getStepsPerPass(), 1);
  EXPECT_FALSE(field.screen().shows(">>"));
  EXPECT_EQ(views[0]->getScreenBox().getWidth(), 0) << "a hidden view takes no room";
  press(zv::F);
  EXPECT_EQ(kit::all<SpeedView>().size(), 1u) << "one view, shown again";
  EXPECT_TRUE(field.screen().shows("| >> |"));
}

// A game played fast in stretches, with a tower built, a pause and a change back to normal
// speed, replays to its world; made by an engine before the key, F did nothing.
TEST(DoubleSpeed, AFastGameReplaysAsPlayedAndAnOldRecordingsFIsNothing) {
  const std::set<int> watched = {4, 100, 160, 250, 400};
  const kit::Played live =
      kit::playRecorded(1767222000, watched, [](zv::ScriptedInput &input, int pass) {
        if (pass == 1)
          input.queueKeyPress(zv::P);
        if (pass == 3 || pass == 150 || pass == 200)
          input.queueKeyPress(zv::F);
        if (pass == 5) {
          input.queuePointerMove(pixelX(40), pixelY(4));
          input.holdKey(zv::NUM1);
          input.holdButton(zv::LEFT);
        }
        if (pass == 6) {
          input.releaseKey(zv::NUM1);
          input.releaseButton(zv::LEFT);
        }
        if (pass == 100 || pass == 120)
          input.queueKeyPress(zv::SPACE);
        if (pass == 400)
          input.queueKeyPress(zv::Q);
      });
  ASSERT_NE(live.recording.find("key press F"), std::string::npos);
  EXPECT_NE(live.digest.find("towers 1,"), std::string::npos) << live.digest;
  const kit::Played again = kit::replay(live.recording, watched);
  EXPECT_EQ(kit::counts(again.digest), kit::counts(live.digest));
  EXPECT_EQ(again.looks, live.looks);

  const std::string engineLine = "engine " + std::string(zv::engineVersion());
  const std::string old = kit::withLine(live.recording, engineLine, "engine 0.1.0");
  const kit::Played oldGame = kit::replay(old, watched);
  const kit::Played withoutF = kit::replay(kit::withLine(old, "key press F", ""), watched);
  EXPECT_EQ(oldGame.looks, withoutF.looks);
  EXPECT_NE(oldGame.looks, live.looks);
}

} // namespace

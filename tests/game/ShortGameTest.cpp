// A short game from the title screen to "Game Over" through the real program entry:
// the player starts, builds nothing, and the enemies walk through until health is gone.
// It also runs under valgrind (see CMakeLists.txt), which must find no invalid access
// and no lost memory.

#include "Game.h"
#include "WaveState.h"
#include "ZorvanEngine.h"
#include <zv/GameManager.h>

#include <gtest/gtest.h>

#include <algorithm>

TEST(ShortGame, FromTheTitleToGameOverAndShutDown) {
  ZorvanEngine::Options options;
  options.startUp = false;
  ZorvanEngine engine(options);
  engine.platform().setCalendarSeconds(42);
  int lastPass = 0;
  engine.input().setScript([&](int pass) {
    lastPass = pass;
    if (pass == 2)
      engine.input().queueKeyPress(zv::P);
    // A guard against a game that never ends.
    if (pass > 20000)
      engine.input().queueClose();
  });

  EXPECT_EQ(zorvanMain(engine.takeSettings()), 0);

  EXPECT_LT(lastPass, 20000);
  EXPECT_GE(getWaveState().wave, 2);
  EXPECT_TRUE(engine.surface().shows("Game Over"));
  EXPECT_TRUE(engine.surface().shows("| Health 0 |"));
  const auto &sleeps = engine.platform().getSleeps();
  EXPECT_NE(std::find(sleeps.begin(), sleeps.end(), 3000), sleeps.end());
}

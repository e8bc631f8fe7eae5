// The headless platform on its own: a recording replayed to its end by GameManager::run()
// on the clock that only counts, ended by the core after the recording's last pass, and
// sounds that play nowhere.

#include "Recording.h"
#include "ReplayInput.h"
#include <zv/EventKeyboard.h>
#include <zv/EventStep.h>
#include <zv/GameManager.h>
#include <zv/Object.h>
#include <zv/SoundDevice.h>
#include <zv/headless/Headless.h>

#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>

using namespace zv;

namespace {

// Counts the keys it hears, and ends the game at step 1000 should nothing else end it.
class KeyCounter : public Object {
public:
  int eventHandler(const Event &event) override {
    if (event.getType() == KEYBOARD_EVENT)
      ++keys;
    if (event.getType() == STEP_EVENT &&
        static_cast<const EventStep &>(event).getStepCount() == 1000)
      GameManager::getInstance().setGameOver();
    return 0;
  }
  int keys = 0;
};

TEST(Headless, ARecordingPlaysToItsLastPassOnTheCountingClock) {
  ScratchDir scratch;
  Recording recording;
  std::string error;
  std::istringstream text("zvrec 1\nengine 0.2.0\nseed 7\ncells 64 24\npixels 960 600\n"
                          "pass-milliseconds 33\npass 3\nkey press Q\npass 39\nkey release Q\n"
                          "end 40\n");
  ASSERT_TRUE(readRecording(text, "short.zvrec", recording, error)) << error;
  Settings settings;
  settings.seed = recording.header.seed;
  auto replay = std::make_unique<ReplayInput>(recording);
  const ReplayInput &input = *replay;
  settings.input = std::move(replay);
  const Headless headless = useHeadless(settings, 960, 600);
  GameManager &game = GameManager::getInstance();
  ASSERT_EQ(game.startUp(std::move(settings)), 0);
  auto *counter = new KeyCounter();
  game.run();
  const int keys = counter->keys;
  const int steps = game.getStepCount();
  game.shutDown();

  EXPECT_EQ(input.getPasses(), 40);
  EXPECT_EQ(steps, 40) << "the run ends after the recording's last pass, not at the guard";
  EXPECT_EQ(keys, 2);
  // Nothing takes time on it: each pass sleeps its whole 33 ms, and none is kept.
  EXPECT_EQ(headless.platform->getMonotonicMilliseconds(), 40 * 33);
  EXPECT_TRUE(headless.platform->getSleeps().empty());
}

TEST(Headless, SoundsPlayNowhereOnVoicesThatOutliveTheDevice) {
  ScratchDir scratch;
  Settings settings;
  useHeadless(settings, 960, 600);
  ASSERT_EQ(GameManager::getInstance().startUp(std::move(settings)), 0);
  EXPECT_NE(dynamic_cast<SilentSound *>(&SoundDevice::get()), nullptr)
      << "the headless platform's sounds are silent, on no audio device";
  GameManager::getInstance().shutDown();

  auto device = std::make_unique<SilentSound>();
  std::unique_ptr<Voice> gun = device->load(dataPath("sounds/Shot.wav"));
  std::unique_ptr<Voice> laser = device->load(dataPath("sounds/Zap.wav"));
  ASSERT_TRUE(gun && laser);
  EXPECT_EQ(device->getVoiceCount(), 2);
  gun->play();
  gun->stop();
  gun.reset();
  EXPECT_EQ(device->getVoiceCount(), 1);
  device.reset();
  laser->play();
  laser.reset();
}

} // namespace

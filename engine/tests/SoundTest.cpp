// Sounds through the sound seam: what the testing kit's recording device notes of a
// sound's plays and stops, and in which pass; loads that keep or replace a voice; voices
// that outlive their device; and the SFML audio device behind the same interface.

#include <zv/EventStep.h>
#include <zv/GameManager.h>
#include <zv/LogManager.h>
#include <zv/Object.h>
#include <zv/ResourceManager.h>
#include <zv/Sound.h>
#include <zv/testing/TestEngine.h>

#include "ScratchDir.h"
#include "SfmlSoundDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace zv;

namespace {

const char GUN[] = "sounds/Shot.wav";
const char LASER[] = "sounds/Zap.wav";

// The engine on its doubles, with the tests' three sounds in its own directory.
TestEngine::Options withSounds() {
  TestEngine::Options options;
  options.copyIn = {dataPath("sounds")};
  return options;
}

// Plays its sound at the step events of the given numbers, stops it at the others.
class Player : public Object {
public:
  Player(Sound &heard, std::set<int> playAt) : sound(heard), plays(std::move(playAt)) {}
  int eventHandler(const Event &event) override {
    if (event.getType() != STEP_EVENT)
      return 0;
    if (plays.count(dynamic_cast<const EventStep &>(event).getStepCount()))
      sound.play();
    else
      sound.stop();
    return 1;
  }

private:
  Sound &sound;
  std::set<int> plays;
};

using Entry = RecordingSound::Entry;

TEST(RecordingSound, NotesEveryPlayAndStopWithThePassItHappenedIn) {
  TestEngine engine(withSounds());
  ResourceManager &resources = ResourceManager::getInstance();
  ASSERT_EQ(resources.loadSound(GUN, "machineGun"), 0);
  EXPECT_EQ(&SoundDevice::get(), &engine.sound());
  EXPECT_EQ(engine.sound().getLoaded(), std::vector<std::string>{GUN});
  EXPECT_EQ(engine.sound().getVoiceCount(), 1);

  new Player(*resources.getSound("machineGun"), {2, 3});
  engine.passes(4);
  const std::vector<Entry> expected = {{RecordingSound::STOPPED, GUN, 1},
                                       {RecordingSound::PLAYED, GUN, 2},
                                       {RecordingSound::PLAYED, GUN, 3},
                                       {RecordingSound::STOPPED, GUN, 4}};
  EXPECT_EQ(engine.sound().getEntries(), expected);
  EXPECT_EQ(engine.sound().stepsPlayed(GUN), (std::vector<int>{2, 3}));
  EXPECT_TRUE(engine.sound().stepsPlayed(LASER).empty());

  // A paused pass hands its number on: the next play is noted under the same number.
  GameManager::getInstance().setPaused(true);
  engine.pass();
  GameManager::getInstance().setPaused(false);
  new Player(*resources.getSound("machineGun"), {5});
  engine.pass();
  EXPECT_EQ(engine.sound().stepsPlayed(GUN), (std::vector<int>{2, 3, 5}));

  // The record stays to be read after the shut-down.
  GameManager::getInstance().shutDown();
  EXPECT_EQ(engine.sound().getEntries().size(), 6u);
}

// A sound with nothing loaded plays nothing; a load that fails keeps the voice before it,
// one that succeeds replaces it.
TEST(RecordingSound, AFailedLoadKeepsTheVoiceAndAGoodOneReplacesIt) {
  TestEngine engine(withSounds());
  Sound sound;
  sound.play();
  sound.stop();
  EXPECT_TRUE(engine.sound().getEntries().empty());

  ASSERT_EQ(sound.loadSound(GUN), 0);
  EXPECT_EQ(sound.loadSound("sounds/missing.wav"), -1);
  EXPECT_EQ(engine.sound().getVoiceCount(), 1);
  sound.play();
  ASSERT_EQ(sound.loadSound(LASER), 0);
  EXPECT_EQ(engine.sound().getVoiceCount(), 1);
  sound.play();
  EXPECT_EQ(engine.sound().getLoaded(), (std::vector<std::string>{GUN, LASER}));
  const std::vector<Entry> expected = {{RecordingSound::PLAYED, GUN, 0},
                                       {RecordingSound::PLAYED, LASER, 0}};
  EXPECT_EQ(engine.sound().getEntries(), expected);

  GameManager::getInstance().shutDown();
  const std::vector<std::string> lines = readLogMessages();
  EXPECT_EQ(
      std::count(lines.begin(), lines.end(),
                 "Error  Sound::loadSound() Could not load sound from file: sounds/missing.wav: "
                 "No such file or directory"),
      1);
}

// The resource manager's sounds stay loaded from one start-up to the next, while the
// device that made their voices goes: a voice let go of later still finds its record.
TEST(RecordingSound, AVoiceOutlivesItsDevice) {
  {
    TestEngine first(withSounds());
    ASSERT_EQ(ResourceManager::getInstance().loadSound(GUN, "machineGun"), 0);
  }
  TestEngine second(withSounds());
  EXPECT_EQ(second.sound().getVoiceCount(), 0);
  ASSERT_EQ(ResourceManager::getInstance().loadSound(LASER, "laser"), 0);
  EXPECT_EQ(second.sound().getVoiceCount(), 1);
  ResourceManager::getInstance().getSound("laser")->play();
  EXPECT_EQ(second.sound().stepsPlayed(LASER), std::vector<int>{0});
}

// The SFML audio device behind the same interface, on OpenAL's null driver.
class SfmlSound : public ::testing::Test {
protected:
  static void SetUpTestSuite() { setenv("ALSOFT_DRIVERS", "null", 0); }
};

TEST_F(SfmlSound, DecodesSoundsAndCountsItsVoices) {
  const std::unique_ptr<SoundDevice> device = makeSfmlSoundDevice();
  std::vector<std::unique_ptr<Voice>> voices;
  for (const char *file : {GUN, "sounds/Blast.wav", LASER}) {
    voices.push_back(device->load(dataPath(file)));
    ASSERT_NE(voices.back(), nullptr) << file;
    voices.back()->play();
    voices.back()->play();
    voices.back()->stop();
  }
  EXPECT_EQ(device->getVoiceCount(), 3);
  voices.pop_back();
  EXPECT_EQ(device->getVoiceCount(), 2);
}

TEST_F(SfmlSound, AFileThatDoesNotDecodeGivesNoVoice) {
  const ScratchDir scratch;
  scratch.writeFile("not-a-sound.wav", "RIFF, but nothing after it");
  const std::unique_ptr<SoundDevice> device = makeSfmlSoundDevice();
  EXPECT_EQ(device->load("not-a-sound.wav"), nullptr);
  EXPECT_EQ(device->load("no-such-file.wav"), nullptr);
  EXPECT_EQ(device->getVoiceCount(), 0);
}

// Outside a start-up the sounds play on the SFML audio device.
TEST_F(SfmlSound, IsTheDeviceInUseWhenNoneIsInstalled) {
  SoundDevice::install(nullptr);
  SoundDevice &inUse = SoundDevice::get();
  const int before = inUse.getVoiceCount();
  Sound sound;
  ASSERT_EQ(sound.loadSound(dataPath(GUN)), 0);
  EXPECT_EQ(inUse.getVoiceCount(), before + 1);
  sound.play();
  EXPECT_EQ(&SoundDevice::get(), &inUse);
}

} // namespace

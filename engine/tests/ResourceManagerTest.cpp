// The resource manager: sprites and sounds found by their exact label, the first of two
// under one label, failed loads that take no slot, and full tables. The sounds load on
// the recording device; what the engine's check lets through also decodes on the SFML
// audio device.

#include <zv/LogManager.h>
#include <zv/ResourceManager.h>
#include <zv/Sound.h>
#include <zv/Sprite.h>
#include <zv/testing/RecordingSound.h>

#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace zv;

namespace {

std::string spriteFile(const std::string &color) {
  return "frames 1\nwidth 1\nheight 1\ncolor " + color + "\n*\nend\neof\n";
}

void putLittleEndian(std::string &out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i)
    out += static_cast<char>((value >> (8 * i)) & 0xff);
}

// A tiny PCM WAV: the 44-byte header and 16 16-bit mono samples, 32 bytes, whose header
// claims dataSize bytes of samples.
std::string tinyWav(std::uint32_t dataSize = 32) {
  const std::uint32_t samples = 16;
  std::string wav = "RIFF";
  putLittleEndian(wav, 36 + dataSize, 4);
  wav += "WAVEfmt ";
  putLittleEndian(wav, 16, 4);    // fmt chunk size
  putLittleEndian(wav, 1, 2);     // PCM
  putLittleEndian(wav, 1, 2);     // mono
  putLittleEndian(wav, 8000, 4);  // sample rate
  putLittleEndian(wav, 16000, 4); // byte rate
  putLittleEndian(wav, 2, 2);     // block align
  putLittleEndian(wav, 16, 2);    // bits per sample
  wav += "data";
  putLittleEndian(wav, dataSize, 4);
  for (std::uint32_t i = 0; i < samples; ++i)
    putLittleEndian(wav, (i % 2) ? 0x2000 : 0xe000, 2);
  return wav;
}

// The fields of a WAV file's format chunk, as the game's own sounds have them.
struct WavFormat {
  std::uint16_t tag = 1; // PCM
  std::uint16_t channels = 1;
  std::uint32_t rate = 8000;
  std::uint16_t bits = 16;
  std::uint32_t chunkSize = 16;
};

std::string formatChunk(const WavFormat &format) {
  std::string chunk = "fmt ";
  putLittleEndian(chunk, format.chunkSize, 4);
  std::string body;
  putLittleEndian(body, format.tag, 2);
  putLittleEndian(body, format.channels, 2);
  putLittleEndian(body, format.rate, 4);
  putLittleEndian(body, format.rate * format.channels * format.bits / 8, 4);
  putLittleEndian(body, format.channels * format.bits / 8u, 2);
  putLittleEndian(body, format.bits, 2);
  if (format.tag == 0xfffe) {
    putLittleEndian(body, 22, 2);          // extension size
    putLittleEndian(body, format.bits, 2); // valid bits
    putLittleEndian(body, 4, 4);           // channel mask
    body += std::string("\x01\x00\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71", 16);
  }
  body.resize(format.chunkSize, '\0');
  return chunk + body;
}

std::string dataChunk(std::uint32_t bytes) {
  std::string chunk = "data";
  putLittleEndian(chunk, bytes, 4);
  return chunk + std::string(bytes, '\x10');
}

std::string riff(const std::string &chunks) {
  std::string wav = "RIFF";
  putLittleEndian(wav, static_cast<std::uint32_t>(4 + chunks.size()), 4);
  return wav + "WAVE" + chunks;
}

std::string wavOf(const WavFormat &format) {
  return riff(formatChunk(format) + dataChunk(32));
}

// The 42 bytes that open a FLAC file: its marker and a stream description claiming so
// many samples of 16 bits in this many channels at 44.1 kHz.
std::string flacHeader(std::uint64_t samples, unsigned channels) {
  std::string flac = "fLaC";
  flac += std::string("\x80\x00\x00\x22", 4); // the last metadata block, 34 bytes long
  flac += std::string("\x10\x00\x10\x00\x00\x00\x00\x00\x00\x00", 10); // block and frame sizes
  // 20 bits of rate, 3 of channels - 1, 5 of bits - 1, 36 of samples.
  const std::uint64_t packed = std::uint64_t{44100} << 44 | std::uint64_t{channels - 1} << 41 |
                               std::uint64_t{15} << 36 | (samples & 0xfffffffffULL);
  for (int shift = 56; shift >= 0; shift -= 8)
    flac += static_cast<char>((packed >> shift) & 0xff);
  return flac + std::string(16, '\0'); // the samples' checksum
}

// The device the sounds load on.
enum class Device { RECORDING, SFML };

class ResourceManagerTest : public ::testing::Test {
protected:
  // The manager started on the device; the SFML one plays on OpenAL's null driver.
  void startOn(Device device) {
    LogManager::getInstance().startUp();
    if (device == Device::SFML) {
      setenv("ALSOFT_DRIVERS", "null", 0);
      rm.startUp();
    } else {
      rm.startUp(std::make_unique<RecordingSound>());
    }
  }
  void SetUp() override { startOn(Device::RECORDING); }
  void TearDown() override {
    ResourceManager::getInstance().shutDown();
    LogManager::getInstance().shutDown();
  }
  // The log so far; the log is closed by reading it.
  std::vector<std::string> log() {
    LogManager::getInstance().shutDown();
    return readLogMessages();
  }

  ResourceManager &rm = ResourceManager::getInstance();
  ScratchDir scratch;
};

TEST_F(ResourceManagerTest, IsAManagerStartedAndStopped) {
  EXPECT_EQ(rm.getType(), "Manager");
  EXPECT_TRUE(rm.isStarted());
  rm.shutDown();
  EXPECT_FALSE(rm.isStarted());
}

TEST_F(ResourceManagerTest, SpritesAreFoundByExactLabel) {
  scratch.writeFile("sprites/ship-spr.txt", spriteFile("red"));
  scratch.writeFile("sprites/rock-spr.txt", spriteFile("blue"));
  scratch.writeFile("sprites/bad-spr.txt", "frames 0\n");
  EXPECT_EQ(rm.loadSprite("sprites/ship-spr.txt", "ship"), 0);
  EXPECT_EQ(rm.loadSprite("sprites/bad-spr.txt", "bad"), -1);
  EXPECT_EQ(rm.loadSprite("sprites/none-spr.txt", "none"), -1);
  EXPECT_EQ(rm.loadSprite("sprites/rock-spr.txt", "rock"), 0);

  Sprite *ship = rm.getSprite("ship");
  Sprite *rock = rm.getSprite("rock");
  ASSERT_NE(ship, nullptr);
  ASSERT_NE(rock, nullptr);
  EXPECT_EQ(ship->getColor(), RED);
  EXPECT_EQ(rock->getColor(), BLUE);
  EXPECT_EQ(rm.getSprite("Ship"), nullptr);
  EXPECT_EQ(rm.getSprite("shi"), nullptr);
  EXPECT_EQ(rm.getSprite("bad"), nullptr);

  const std::vector<std::string> expected = {
      "Error  ResourceManager::loadSprite() could not read the number of frames for sprite: bad",
      "Line: 1",
      "Error  ResourceManager::loadSprite() Could not open file sprites/none-spr.txt: No such "
      "file or directory",
      "WARN  RM::getSprite() Could not get sprite with label Ship",
      "WARN  RM::getSprite() Could not get sprite with label shi",
      "WARN  RM::getSprite() Could not get sprite with label bad",
  };
  EXPECT_EQ(log(), expected);
}

TEST_F(ResourceManagerTest, FirstOfTwoSpritesUnderOneLabelWins) {
  scratch.writeFile("red-spr.txt", spriteFile("red"));
  scratch.writeFile("green-spr.txt", spriteFile("green"));
  ASSERT_EQ(rm.loadSprite("red-spr.txt", "ship"), 0);
  ASSERT_EQ(rm.loadSprite("green-spr.txt", "ship"), 0);
  ASSERT_NE(rm.getSprite("ship"), nullptr);
  EXPECT_EQ(rm.getSprite("ship")->getColor(), RED);
}

TEST_F(ResourceManagerTest, ShutDownForgetsSpritesButKeepsSounds) {
  scratch.writeFile("ship-spr.txt", spriteFile("red"));
  scratch.writeFile("laser.wav", tinyWav());
  ASSERT_EQ(rm.loadSprite("ship-spr.txt", "ship"), 0);
  ASSERT_EQ(rm.loadSound("laser.wav", "laser"), 0);
  rm.shutDown();
  EXPECT_EQ(rm.getSprite("ship"), nullptr);
  EXPECT_NE(rm.getSound("laser"), nullptr);
  EXPECT_EQ(log(),
            std::vector<std::string>{"WARN  RM::getSprite() Could not get sprite with label ship"});
}

TEST_F(ResourceManagerTest, TheThousandAndFirstSpriteIsRefused) {
  scratch.writeFile("ship-spr.txt", spriteFile("red"));
  for (int i = 0; i < MAX_SPRITES; ++i)
    ASSERT_EQ(rm.loadSprite("ship-spr.txt", "ship" + std::to_string(i)), 0) << i;
  EXPECT_EQ(rm.loadSprite("ship-spr.txt", "one-too-many"), -1);
  EXPECT_NE(rm.getSprite("ship999"), nullptr);
  EXPECT_EQ(rm.getSprite("one-too-many"), nullptr);
  const std::vector<std::string> expected = {
      "Warn  ResourceManager::loadSprite Could not load sprite, sprite array is full",
      "WARN  RM::getSprite() Could not get sprite with label one-too-many",
  };
  EXPECT_EQ(log(), expected);
}

TEST_F(ResourceManagerTest, SoundsAreFoundByExactLabel) {
  scratch.writeFile("sounds/a.wav", tinyWav());
  const std::vector<std::string> labels = {"machineGun", "rocket", "laser"};
  for (const std::string &label : labels)
    ASSERT_EQ(rm.loadSound("sounds/a.wav", label), 0);
  Sound *gun = rm.getSound("machineGun");
  Sound *rocket = rm.getSound("rocket");
  Sound *laser = rm.getSound("laser");
  ASSERT_NE(gun, nullptr);
  ASSERT_NE(rocket, nullptr);
  ASSERT_NE(laser, nullptr);
  EXPECT_NE(gun, rocket);
  EXPECT_NE(rocket, laser);
  EXPECT_NE(gun, laser);
  EXPECT_EQ(laser->getLabel(), "laser");
  EXPECT_EQ(rm.getSound("Laser"), nullptr);
  EXPECT_EQ(log(),
            std::vector<std::string>{"WARN  RM::getSound() Could not get sounds with label Laser"});
}

// A failed load takes no slot: after it, all 128 slots still take a sound, and only
// the 129th is refused.
TEST_F(ResourceManagerTest, FailedSoundLoadTakesNoSlotAndTheTableHolds128) {
  scratch.writeFile("a.wav", tinyWav());
  scratch.writeFile("broken.wav", "RIFF not really");
  EXPECT_EQ(rm.loadSound("missing.wav", "missing"), -1);
  EXPECT_EQ(rm.loadSound("broken.wav", "broken"), -1);
  ASSERT_EQ(rm.loadSound("a.wav", "first"), 0);
  Sound *first = rm.getSound("first");
  for (int i = 1; i < MAX_SOUNDS; ++i)
    ASSERT_EQ(rm.loadSound("a.wav", "sound" + std::to_string(i)), 0) << i;
  EXPECT_EQ(rm.loadSound("a.wav", "one-too-many"), -1);
  // The table never moves, so a sound handed out early is still the same one.
  EXPECT_EQ(rm.getSound("first"), first);
  EXPECT_NE(rm.getSound("sound127"), nullptr);
  EXPECT_EQ(rm.getSound("missing"), nullptr);

  // The broken file is no WAV the game ships, so it is refused before the audio library
  // reads it, and the library has nothing to say about it.
  const std::vector<std::string> expected = {
      "Error  Sound::loadSound() Could not load sound from file: missing.wav: No such file or "
      "directory",
      "Error  ResourceManager::loadSound Could not load sound from file: missing.wav",
      "Error  Sound::loadSound() Could not load sound from file: broken.wav: Not a PCM WAV file",
      "Error  ResourceManager::loadSound Could not load sound from file: broken.wav",
      "Warn  ResourceManager::loadSound Could not load sound, sound array is full",
      "WARN  RM::getSound() Could not get sounds with label missing",
  };
  EXPECT_EQ(log(), expected);
}

// The checks of a sound file's form, on both devices: the engine's check refuses with the
// same lines whichever device is in use, and what it lets through decodes on SFML's.
class SoundFormat : public ResourceManagerTest, public ::testing::WithParamInterface<Device> {
protected:
  void SetUp() override { startOn(GetParam()); }
  // Loads the file; one more voice on the device when it loads, none when it does not.
  int load(const std::string &file) {
    const int before = SoundDevice::get().getVoiceCount();
    const int result = rm.loadSound(file, "odd");
    EXPECT_EQ(SoundDevice::get().getVoiceCount() - before, result == 0 ? 1 : 0);
    return result;
  }
};

// The audio library sets aside room for all the samples a header claims before it reads
// one, so a claim beyond the end of the file is refused before the library sees it.
TEST_P(SoundFormat, ASoundClaimingMoreSamplesThanItHoldsIsRefused) {
  const struct {
    std::uint32_t claimed;
    int result;
  } cases[] = {{32, 0}, {30, 0}, {33, -1}, {0x7fffffff, -1}, {0xffffffff, -1}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.claimed);
    scratch.writeFile("claim.wav", tinyWav(c.claimed));
    LogManager::getInstance().startUp();
    EXPECT_EQ(load("claim.wav"), c.result);
    std::vector<std::string> expected;
    if (c.result != 0)
      expected = {"Error  Sound::loadSound() Could not load sound from file: claim.wav: Not a PCM "
                  "WAV file",
                  "Error  ResourceManager::loadSound Could not load sound from file: claim.wav"};
    EXPECT_EQ(log(), expected);
  }
}

// Only what the game's sound files are loads: RIFF/WAVE with PCM samples of 8 to 32 bits
// in 1 to 8 channels at a rate the audio library plays, the format before the samples.
// The rest is refused with the two lines before the audio library reads it: some of it
// would divide by a sample size not yet read, some set aside room for claimed samples.
TEST_P(SoundFormat, OnlyPcmWavesLoadAndEverythingElseIsRefusedWithTwoLines) {
  WavFormat stereo;
  stereo.channels = 2;
  WavFormat extensible;
  extensible.tag = 0xfffe;
  extensible.chunkSize = 40;
  WavFormat longFormat;
  longFormat.chunkSize = 18;
  WavFormat shortFormat;
  shortFormat.chunkSize = 14;
  WavFormat floating;
  floating.tag = 3;
  floating.bits = 32;
  WavFormat noChannels;
  noChannels.channels = 0;
  WavFormat nineChannels;
  nineChannels.channels = 9;
  WavFormat rateZero;
  rateZero.rate = 0;
  WavFormat rateAllOnes;
  rateAllOnes.rate = 0xffffffff;
  WavFormat fourBits;
  fourBits.bits = 4;
  WavFormat twelveBits;
  twelveBits.bits = 12;
  WavFormat eightBits;
  eightBits.bits = 8;
  const struct {
    const char *name;
    std::string bytes;
    int result;
  } cases[] = {
      {"mono, 16 bits", wavOf(WavFormat()), 0},
      {"stereo", wavOf(stereo), 0},
      {"8 bits", wavOf(eightBits), 0},
      {"extensible PCM", wavOf(extensible), 0},
      {"a longer format chunk", wavOf(longFormat), 0},
      {"a chunk before the format",
       riff("LIST" + std::string("\x02\0\0\0ab", 6) + formatChunk(WavFormat()) + dataChunk(32)), 0},
      {"the samples before the format", riff(dataChunk(32) + formatChunk(WavFormat())), -1},
      {"no format at all", riff(dataChunk(2)), -1},
      {"no samples at all", riff(formatChunk(WavFormat())), -1},
      {"a format chunk too short", wavOf(shortFormat), -1},
      {"floating-point samples", wavOf(floating), -1},
      {"no channels", wavOf(noChannels), -1},
      {"nine channels", wavOf(nineChannels), -1},
      {"a rate of 0", wavOf(rateZero), -1},
      {"a rate of 0xffffffff", wavOf(rateAllOnes), -1},
      {"4-bit samples", wavOf(fourBits), -1},
      {"12-bit samples", wavOf(twelveBits), -1},
      {"a FLAC file", flacHeader(0xfffffffffULL, 8), -1},
      {"a FLAC file claiming 2^31 samples", flacHeader(1ULL << 31, 1), -1},
      {"RIFF but not WAVE", "RIFF\x04\0\0\0AVI ", -1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    scratch.writeFile("odd.wav", c.bytes);
    LogManager::getInstance().startUp();
    EXPECT_EQ(load("odd.wav"), c.result);
    std::vector<std::string> expected;
    if (c.result != 0)
      expected = {
          "Error  Sound::loadSound() Could not load sound from file: odd.wav: Not a PCM WAV "
          "file",
          "Error  ResourceManager::loadSound Could not load sound from file: odd.wav"};
    EXPECT_EQ(log(), expected);
  }
}

// A refused file costs nothing: no room is set aside for the samples its header claims.
TEST_P(SoundFormat, ARefusedSoundTakesNoMemory) {
  scratch.writeFile("claims.wav", flacHeader(1ULL << 31, 1));
  rusage before{};
  getrusage(RUSAGE_SELF, &before);
  EXPECT_EQ(load("claims.wav"), -1);
  rusage after{};
  getrusage(RUSAGE_SELF, &after);
  EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64 * 1024) << "kilobytes more at the peak";
}

INSTANTIATE_TEST_SUITE_P(Devices, SoundFormat, ::testing::Values(Device::RECORDING, Device::SFML),
                         [](const ::testing::TestParamInfo<Device> &device) {
                           return device.param == Device::SFML ? "Sfml" : "Recording";
                         });

} // namespace

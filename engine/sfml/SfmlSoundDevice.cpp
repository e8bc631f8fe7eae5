#include "SfmlSoundDevice.h"

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

namespace zv {

namespace {

// One sf::Sound bound to its own buffer. The count of voices alive is shared with the
// device, which may go first.
class SfmlVoice : public Voice {
public:
  explicit SfmlVoice(std::shared_ptr<int> alive) : voices(std::move(alive)) { ++*voices; }
  ~SfmlVoice() override {
    // The voice lets go of the samples before they are released.
    sound.resetBuffer();
    --*voices;
  }
  SfmlVoice(const SfmlVoice &) = delete;
  SfmlVoice &operator=(const SfmlVoice &) = delete;

  bool load(const std::string &fileName) {
    if (!buffer.loadFromFile(fileName))
      return false;
    sound.setBuffer(buffer);
    return true;
  }
  void play() override {
    sound.stop();
    sound.play();
  }
  void stop() override { sound.stop(); }

private:
  std::shared_ptr<int> voices;
  sf::SoundBuffer buffer;
  sf::Sound sound;
};

class SfmlSoundDevice : public SoundDevice {
public:
  std::unique_ptr<Voice> load(const std::string &fileName) override {
    auto voice = std::make_unique<SfmlVoice>(voices);
    if (!voice->load(fileName))
      return nullptr;
    return voice;
  }
  int getVoiceCount() const override { return *voices; }

private:
  // SFML opens the audio device with its first sound object and closes it with its
  // last. A sound and a buffer held for as long as the device lives keep it open, and
  // the audio library says at once what it makes of the device: without a sound card,
  // its messages reach the log during the start-up.
  sf::Sound idleSound;
  sf::SoundBuffer idleBuffer;
  std::shared_ptr<int> voices = std::make_shared<int>(0);
};

} // namespace

std::unique_ptr<SoundDevice> makeSfmlSoundDevice() {
  return std::make_unique<SfmlSoundDevice>();
}

} // namespace zv

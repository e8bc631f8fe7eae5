#pragma once
/// @file
/// Where the sounds are heard: the SFML audio device, or a recording that a game's tests
/// read back.

#include <memory>
#include <string>

namespace zv {

/// The samples of one sound file on a sound device, with a single voice: playing them
/// again starts them over instead of mixing a second copy.
class Voice {
public:
  /// Stops the voice and frees the samples.
  virtual ~Voice() = default;

  /// Starts the samples from their beginning, cutting off the play still going on.
  virtual void play() = 0;
  /// Stops the play going on; nothing when there is none.
  virtual void stop() = 0;
};

/// What the sounds play on. Sound::loadSound() checks a file (a PCM WAV file whose header
/// agrees with its size) and hands it to the device in use, get(); the resource manager's
/// start-up puts the settings' device in use (Settings::sound).
///
/// A voice may outlive the device that made it: the sounds of the resource manager stay
/// loaded after its shut-down, while the next start-up may bring another device.
class SoundDevice {
public:
  /// Nothing to release here.
  virtual ~SoundDevice() = default;

  /// The samples of a file that passed the engine's check, in a voice of their own; none
  /// when the file does not decode.
  virtual std::unique_ptr<Voice> load(const std::string &fileName) = 0;
  /// The voices this device has made that are still held.
  virtual int getVoiceCount() const = 0;

  /// The device in use: the one installed, or the SFML audio device when none is.
  static SoundDevice &get();
  /// Puts another device in use (not owned); none puts the SFML one back.
  /// ResourceManager::startUp() does this with the settings' device, so a game never
  /// needs it.
  static void install(SoundDevice *device);
};

} // namespace zv

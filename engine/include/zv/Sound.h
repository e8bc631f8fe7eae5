#pragma once
/// \file
/// One sound effect of the game with a single voice: playing it again starts it over.

#include <zv/SoundDevice.h>

#include <memory>
#include <string>
#include <utility>

namespace zv {

/// One sound effect with a single voice; the resource manager holds them under labels.
/// Its samples are on the sound device in use when it was loaded (SoundDevice::get()).
class Sound {
public:
  /// A sound with nothing loaded, which plays nothing.
  Sound() = default;
  /// Stops the voice and frees the samples.
  ~Sound() = default;
  /// A sound is held in one place.
  Sound(const Sound &) = delete;
  /// A sound is held in one place.
  Sound &operator=(const Sound &) = delete;

  /// Decodes the file into a voice of this sound's own on the device in use, in place of
  /// the one before; -1 (and a log line) when it cannot, the voice before kept.
  int loadSound(const std::string &fileName);
  /// Starts the sound from its beginning, cutting off the play still going on.
  void play();
  /// Stops the play going on; nothing when there is none.
  void stop();

  /// The label the sound is found under.
  const std::string &getLabel() const { return label; }
  /// Sets the label the sound is found under.
  void setLabel(std::string newLabel) { label = std::move(newLabel); }

private:
  std::unique_ptr<Voice> voice;
  std::string label;
};

} // namespace zv

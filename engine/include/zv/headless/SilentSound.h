#pragma once
/// @file
/// A sound device that plays nothing and opens nothing: the headless platform's.

#include <zv/SoundDevice.h>

#include <memory>
#include <string>

namespace zv {

/// Sounds that play nowhere. Every file that passed the engine's check loads into a voice
/// that does nothing when played or stopped, so a game runs with no sound card, no audio
/// device opened and the audio library never started, as a headless replay does. Its
/// voices may outlive it, as the resource manager keeps its sounds from one start-up to
/// the next.
class SilentSound : public SoundDevice {
public:
  /// A voice that does nothing when played or stopped; never none, as the file is not
  /// decoded.
  std::unique_ptr<Voice> load(const std::string &fileName) override;
  /// The voices this device has made that are still held.
  int getVoiceCount() const override { return *voices; }

private:
  // Shared with the voices, which count themselves in and out.
  std::shared_ptr<int> voices = std::make_shared<int>(0);
};

} // namespace zv

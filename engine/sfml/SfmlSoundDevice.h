#pragma once
// The SFML audio device behind the sound seam. Only its source includes SFML's audio
// headers, so the engine's core never sees them.

#include <zv/SoundDevice.h>

#include <memory>

namespace zv {

// The SFML audio device, opened now: without a sound card the audio library says so at
// once, and the log hears it during the start-up, whether any sound loads or not.
std::unique_ptr<SoundDevice> makeSfmlSoundDevice();

} // namespace zv

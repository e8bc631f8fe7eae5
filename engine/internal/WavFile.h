#pragma once
/// @file
/// The check a sound file passes before the audio library reads it.

#include <string>

namespace zv {

/// True when the file is a WAV file as the game ships them: RIFF/WAVE, a PCM format chunk
/// of 8, 16, 24 or 32 bits in 1 to 8 channels at 1 Hz to 384 kHz before the data chunk,
/// and no more sample bytes claimed than the file holds. Anything else is refused before
/// the audio library sees it, which takes a header on trust.
bool isPcmWav(const std::string &fileName);

} // namespace zv

/*
 * Loads a sound file into a voice from the current sound device, and plays or stops that voice,
 * doing nothing while none is loaded.
 */
#include <zv/Sound.h>

#include "Files.h"
#include "WavFile.h"
#include <zv/LogManager.h>

#include <string>

namespace zv {

int Sound::loadSound(const std::string &fileName) {
  std::unique_ptr<Voice> loaded;
  std::string problem = whyNotReadable(fileName);
  if (problem.empty() && !isPcmWav(fileName))
    problem = "Not a PCM WAV file";
  if (problem.empty()) {
    loaded = SoundDevice::get().load(fileName);
    if (!loaded)
      problem = "The sound device could not load it";
  }
  if (!loaded) {
    LogManager::getInstance().writeLog(
        "Error  Sound::loadSound() Could not load sound from file: %s: %s", fileName.c_str(),
        problem.c_str());
    return -1;
  }
  // Replaced only on success, so a failed load keeps the earlier voice playable.
  voice = std::move(loaded);
  return 0;
}

void Sound::play() {
  if (voice)
    voice->play();
}

void Sound::stop() {
  if (voice)
    voice->stop();
}

} // namespace zv

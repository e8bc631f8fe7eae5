#include <zv/Sound.h>

#include <zv/Files.h>
#include <zv/LogManager.h>
#include <zv/WavFile.h>

namespace zv {

int Sound::loadSound(const std::string &fileName) {
  std::unique_ptr<Voice> loaded;
  if (isRegularFile(fileName) && isPcmWav(fileName))
    loaded = SoundDevice::get().load(fileName);
  if (!loaded) {
    LogManager::getInstance().writeLog(
        "Error  Sound::loadSound() Could not load sound from file: %s", fileName.c_str());
    return -1;
  }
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

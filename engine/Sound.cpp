#include "Sound.h"

#include "LogManager.h"

namespace zv {

Sound::~Sound() {
  // The voice lets go of the samples before they are released.
  sound.resetBuffer();
}

int Sound::loadSound(std::string fileName) {
  if (!buffer.loadFromFile(fileName)) {
    LogManager::getInstance().writeLog(
        "Error  Sound::loadSound() Could not load sound from file: %s", fileName.c_str());
    return -1;
  }
  sound.setBuffer(buffer);
  return 0;
}

void Sound::play() {
  sound.stop();
  sound.play();
}

} // namespace zv

#include <zv/Sound.h>

#include <zv/Files.h>
#include <zv/LogManager.h>

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include <cstdint>
#include <cstring>
#include <fstream>

namespace zv {

namespace {

std::uint32_t littleEndian32(const unsigned char *bytes) {
  return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
         static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// True when a WAV file's data chunk claims more bytes than follow it in the file. The
// audio library sets aside room for the whole claim before it reads a sample, so a small
// file claiming gigabytes would take gigabytes. The chunks are walked as the library
// walks them, without pad bytes. Anything that is not a WAV file is left to the library.
bool claimsMoreThanItHolds(const std::string &fileName) {
  std::ifstream file(fileName, std::ios::binary | std::ios::ate);
  if (!file)
    return false;
  const std::uint64_t size = static_cast<std::uint64_t>(file.tellg());
  unsigned char header[12];
  file.seekg(0);
  if (!file.read(reinterpret_cast<char *>(header), sizeof header) ||
      std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0)
    return false;
  std::uint64_t offset = sizeof header;
  while (offset + 8 <= size) {
    unsigned char chunk[8];
    file.seekg(static_cast<std::streamoff>(offset));
    if (!file.read(reinterpret_cast<char *>(chunk), sizeof chunk))
      return false;
    const std::uint64_t start = offset + 8;
    const std::uint64_t length = littleEndian32(chunk + 4);
    if (std::memcmp(chunk, "data", 4) == 0)
      return length > size - start;
    offset = start + length;
  }
  return false;
}

} // namespace

struct Sound::Voice {
  sf::Sound sound;
  sf::SoundBuffer buffer;
};

Sound::Sound() : voice(std::make_unique<Voice>()) {}

Sound::~Sound() {
  // The voice lets go of the samples before they are released.
  voice->sound.resetBuffer();
}

int Sound::loadSound(const std::string &fileName) {
  if (!isRegularFile(fileName) || claimsMoreThanItHolds(fileName) ||
      !voice->buffer.loadFromFile(fileName)) {
    LogManager::getInstance().writeLog(
        "Error  Sound::loadSound() Could not load sound from file: %s", fileName.c_str());
    return -1;
  }
  voice->sound.setBuffer(voice->buffer);
  return 0;
}

void Sound::play() {
  voice->sound.stop();
  voice->sound.play();
}

} // namespace zv

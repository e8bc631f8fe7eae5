#include "WavFile.h"

#include <cstdint>
#include <cstring>
#include <fstream>

namespace zv {

namespace {

std::uint16_t littleEndian16(const unsigned char *bytes) {
  return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

std::uint32_t littleEndian32(const unsigned char *bytes) {
  return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
         static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

const std::uint16_t FORMAT_PCM = 1;
const std::uint16_t FORMAT_EXTENSIBLE = 0xfffe;
// The subformat that makes an extensible format chunk plain PCM.
const unsigned char SUBFORMAT_PCM[16] = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
                                         0x80, 0x00, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71};
// More channels than the audio library mixes, or a rate above the highest that recording
// equipment uses, is damage, not sound.
const std::uint16_t MAX_CHANNELS = 8;
const std::uint32_t MAX_SAMPLE_RATE = 384000;

// True when the format chunk's body describes what the game's sounds are: PCM samples
// of 8, 16, 24 or 32 bits in 1 to 8 channels at 1 Hz to 384 kHz.
bool isPcmFormat(const unsigned char *body, std::uint64_t length) {
  if (length < 16)
    return false;
  const std::uint16_t tag = littleEndian16(body);
  const std::uint16_t channels = littleEndian16(body + 2);
  const std::uint32_t rate = littleEndian32(body + 4);
  const std::uint16_t bits = littleEndian16(body + 14);
  if (tag == FORMAT_EXTENSIBLE) {
    if (length < 40 || std::memcmp(body + 24, SUBFORMAT_PCM, sizeof SUBFORMAT_PCM) != 0)
      return false;
  } else if (tag != FORMAT_PCM) {
    return false;
  }
  return channels >= 1 && channels <= MAX_CHANNELS && rate >= 1 && rate <= MAX_SAMPLE_RATE &&
         (bits == 8 || bits == 16 || bits == 24 || bits == 32);
}

} // namespace

// The audio library's readers take anything but a file as the game ships them on trust:
// a data chunk before the format divides by a sample size still 0, and a header claiming
// billions of samples has room set aside for all of them before one is read. The chunks
// are walked as the library walks them, without pad bytes.
bool isPcmWav(const std::string &fileName) {
  std::ifstream file(fileName, std::ios::binary | std::ios::ate);
  if (!file)
    return false;
  const std::uint64_t size = static_cast<std::uint64_t>(file.tellg());
  unsigned char header[12];
  file.seekg(0);
  if (!file.read(reinterpret_cast<char *>(header), sizeof header) ||
      std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0)
    return false;
  bool formatSeen = false;
  std::uint64_t offset = sizeof header;
  while (offset + 8 <= size) {
    unsigned char chunk[8];
    file.seekg(static_cast<std::streamoff>(offset));
    if (!file.read(reinterpret_cast<char *>(chunk), sizeof chunk))
      return false;
    const std::uint64_t start = offset + 8;
    const std::uint64_t length = littleEndian32(chunk + 4);
    if (std::memcmp(chunk, "data", 4) == 0)
      return formatSeen && length <= size - start;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      unsigned char body[40] = {};
      const std::uint64_t wanted = length < sizeof body ? length : sizeof body;
      if (wanted > size - start ||
          !file.read(reinterpret_cast<char *>(body), static_cast<std::streamsize>(wanted)) ||
          !isPcmFormat(body, length))
        return false;
      formatSeen = true;
    }
    offset = start + length;
  }
  return false;
}

} // namespace zv

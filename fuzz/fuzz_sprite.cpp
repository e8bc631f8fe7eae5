// Feeds arbitrary bytes to the sprite-file reader as a file on disk, the way the game
// meets a damaged or hand-edited sprite file. The log is never started, so writing a
// message costs nothing; every sprite read is dropped again at once.

#include "SpriteFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

// One file per fuzzing process, removed again when the process ends.
struct ScratchFile {
  const std::string name = "/tmp/zv-fuzz-sprite-" + std::to_string(getpid()) + ".txt";
  ~ScratchFile() { std::remove(name.c_str()); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  static const ScratchFile scratch;
  const std::string &name = scratch.name;
  std::FILE *file = std::fopen(name.c_str(), "wb");
  if (!file)
    return 0;
  const bool written = std::fwrite(data, 1, size, file) == size;
  std::fclose(file);
  if (written)
    zv::readSpriteFile(name, "fuzz");
  return 0;
}

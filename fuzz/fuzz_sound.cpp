// Feeds arbitrary bytes to the sound loader as a file on disk, the way the game meets a
// damaged or replaced file in sounds/: the engine's WAV check, then the SFML audio
// device's reader, the device in use when no other is installed. The log is never
// started, so writing a message costs nothing; every sound read replaces the one before.

#include <zv/Sound.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

// One file per fuzzing process, removed again when the process ends.
struct ScratchFile {
  const std::string name = "/tmp/zv-fuzz-sound-" + std::to_string(getpid()) + ".wav";
  ~ScratchFile() { std::remove(name.c_str()); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  static const ScratchFile scratch;
  // Never destroyed: at exit SFML's error stream, which dropping a voice may write to,
  // can be gone already.
  static zv::Sound &sound = *new zv::Sound;
  const std::string &name = scratch.name;
  std::FILE *file = std::fopen(name.c_str(), "wb");
  if (!file)
    return 0;
  const bool written = std::fwrite(data, 1, size, file) == size;
  std::fclose(file);
  if (written)
    sound.loadSound(name);
  return 0;
}

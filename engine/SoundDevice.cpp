#include <zv/SoundDevice.h>

#include "defaults/Defaults.h"

namespace zv {

namespace {

SoundDevice *installed = nullptr;

} // namespace

SoundDevice &SoundDevice::get() {
  if (installed)
    return *installed;
  // Made on the first call, for sounds loaded before any start-up or outside the engine.
  static const std::unique_ptr<SoundDevice> device = makeDefaultSoundDevice();
  return *device;
}

void SoundDevice::install(SoundDevice *device) {
  installed = device;
}

} // namespace zv

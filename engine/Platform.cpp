/*
 * Hands out the installed platform, or the default one while none is installed.
 */
#include <zv/Platform.h>

#include "defaults/Defaults.h"

namespace zv {

namespace {
Platform *installed = nullptr;
} // namespace

Platform &Platform::get() {
  return installed ? *installed : defaultPlatform();
}

void Platform::install(Platform *platform) {
  installed = platform;
}

} // namespace zv

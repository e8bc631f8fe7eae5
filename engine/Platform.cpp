#include <zv/Platform.h>

#include "SystemPlatform.h"

namespace zv {

namespace {
SystemPlatform systemPlatform;
Platform *installed = nullptr;
} // namespace

Platform &Platform::get() {
  return installed ? *installed : systemPlatform;
}

void Platform::install(Platform *platform) {
  installed = platform;
}

} // namespace zv

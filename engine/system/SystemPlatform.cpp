#include "SystemPlatform.h"

#include <ctime>

namespace zv {

// The calendar time is the C library's on every system.
long long SystemPlatform::getCalendarSeconds() {
  return static_cast<long long>(std::time(nullptr));
}

} // namespace zv

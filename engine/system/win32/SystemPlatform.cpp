#include "SystemPlatform.h"

#include <ctime>
#include <windows.h>
// The timer calls need the definitions above.
#include <timeapi.h>

namespace zv {

bool SystemPlatform::getDesktopSize(int &width, int &height) {
  RECT rect;
  if (!GetWindowRect(GetDesktopWindow(), &rect))
    return false;
  width = rect.right;
  height = rect.bottom;
  return true;
}

// GetTickCount64 moves in steps of about 16 ms, which would make a 33 ms pass alternate
// between short and long ones; the performance counter is exact to well under 1 ms.
long long SystemPlatform::getMonotonicMilliseconds() {
  static const long long frequency = [] {
    LARGE_INTEGER perSecond;
    QueryPerformanceFrequency(&perSecond);
    return static_cast<long long>(perSecond.QuadPart);
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  long long ticks = static_cast<long long>(now.QuadPart);
  // Whole seconds and the rest apart, so that the product cannot overflow.
  return ticks / frequency * 1000 + ticks % frequency * 1000 / frequency;
}

void SystemPlatform::sleepMilliseconds(long milliseconds) {
  if (milliseconds > 0)
    Sleep(static_cast<DWORD>(milliseconds));
}

bool SystemPlatform::requestTimerResolution() {
  return timeBeginPeriod(1) == TIMERR_NOERROR;
}

void SystemPlatform::releaseTimerResolution() {
  timeEndPeriod(1);
}

bool SystemPlatform::getLocalTimeOfDay(int &hours, int &minutes, int &seconds) {
  std::time_t now = std::time(nullptr);
  std::tm local;
  if (now == static_cast<std::time_t>(-1) || localtime_s(&local, &now) != 0)
    return false;
  hours = local.tm_hour;
  minutes = local.tm_min;
  seconds = local.tm_sec;
  return true;
}

} // namespace zv

/*
 * Time here is a counter rather than the machine's clock: readings and sleeps push it forward, and
 * the time of day is worked out from it, while calendar seconds are held separately.
 */
#include <zv/headless/ManualPlatform.h>

namespace zv {

ManualPlatform::ManualPlatform(int desktopWidth, int desktopHeight)
    : width(desktopWidth), height(desktopHeight) {}

bool ManualPlatform::getDesktopSize(int &w, int &h) {
  if (!displayAvailable)
    return false;
  w = width;
  h = height;
  return true;
}

void ManualPlatform::setDesktopSize(int w, int h) {
  width = w;
  height = h;
}

long long ManualPlatform::getMonotonicMilliseconds() {
  // The caller gets the time before the step: at 100 with a tick of 5 it reads 100, then 105.
  long long reading = now;
  now += tickPerReading;
  return reading;
}

void ManualPlatform::sleepMilliseconds(long milliseconds) {
  if (sleepsKept)
    sleeps.push_back(milliseconds);
  if (milliseconds > 0)
    now += milliseconds;
}

bool ManualPlatform::requestTimerResolution() {
  ++resolutionRequests;
  return true;
}

void ManualPlatform::releaseTimerResolution() {
  ++resolutionReleases;
}

bool ManualPlatform::getLocalTimeOfDay(int &hours, int &minutes, int &seconds) {
  if (!timeOfDayAvailable)
    return false;
  // Wraps at a day's 86400 seconds: 90061000 ms leaves 3661, which is 01:01:01.
  long long daySeconds = (now / 1000) % 86400;
  hours = static_cast<int>(daySeconds / 3600);
  minutes = static_cast<int>(daySeconds / 60 % 60);
  seconds = static_cast<int>(daySeconds % 60);
  return true;
}

long long ManualPlatform::getCalendarSeconds() {
  return calendarSeconds;
}

} // namespace zv

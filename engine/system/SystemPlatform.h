#pragma once
// The operating system's services: POSIX and X11 in posix/, the Win32 calls in win32/;
// the build takes the folder of the system it builds for.

#include <zv/Platform.h>

namespace zv {

class SystemPlatform : public Platform {
public:
  bool getDesktopSize(int &width, int &height) override;
  long long getMonotonicMilliseconds() override;
  void sleepMilliseconds(long milliseconds) override;
  bool requestTimerResolution() override;
  void releaseTimerResolution() override;
  bool getLocalTimeOfDay(int &hours, int &minutes, int &seconds) override;
  long long getCalendarSeconds() override;
#ifndef _WIN32
  void catchStopSignals() override;
  int getStopSignal() override;
#endif
};

} // namespace zv

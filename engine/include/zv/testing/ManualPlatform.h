#pragma once
// A platform for tests: time stands still until a sleep or a test moves it on, and
// the desktop has whatever size the test gives it.

#include <zv/Platform.h>

#include <vector>

namespace zv {

class ManualPlatform : public Platform {
public:
  ManualPlatform(int desktopWidth = 960, int desktopHeight = 600);

  bool getDesktopSize(int &width, int &height) override;
  long long getMonotonicMilliseconds() override;
  void sleepMilliseconds(long milliseconds) override;
  bool requestTimerResolution() override;
  void releaseTimerResolution() override;
  bool getLocalTimeOfDay(int &hours, int &minutes, int &seconds) override;
  long long getCalendarSeconds() override;
  int getStopSignal() override { return stopSignal; }

  void setDisplayAvailable(bool available) { displayAvailable = available; }
  void setDesktopSize(int width, int height);
  void advance(long long milliseconds) { now += milliseconds; }
  // Every reading of the clock moves it on by this much, to stand for work done.
  void setTickPerReading(long long milliseconds) { tickPerReading = milliseconds; }
  void setTimeOfDayAvailable(bool available) { timeOfDayAvailable = available; }
  void setCalendarSeconds(long long seconds) { calendarSeconds = seconds; }
  // As if this signal to end had just arrived.
  void setStopSignal(int number) { stopSignal = number; }

  const std::vector<long> &getSleeps() const { return sleeps; }
  int getResolutionRequests() const { return resolutionRequests; }
  int getResolutionReleases() const { return resolutionReleases; }

private:
  bool displayAvailable = true;
  int width;
  int height;
  long long now = 0;
  long long tickPerReading = 0;
  bool timeOfDayAvailable = true;
  long long calendarSeconds = 1;
  int stopSignal = 0;
  std::vector<long> sleeps;
  int resolutionRequests = 0;
  int resolutionReleases = 0;
};

} // namespace zv

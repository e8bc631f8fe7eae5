#pragma once
/// @file
/// A platform for tests: time stands still until a sleep or a test moves it on, and
/// the desktop has whatever size the test gives it.

#include <zv/Platform.h>

#include <vector>

namespace zv {

/// A clock the test moves, a desktop of the test's size, and a note of every sleep.
class ManualPlatform : public Platform {
public:
  /// A desktop of this size, the clock at 0 (midnight).
  ManualPlatform(int desktopWidth = 960, int desktopHeight = 600);

  /// The size set; false while the display is made unavailable.
  bool getDesktopSize(int &width, int &height) override;
  /// The clock, which then moves on by the tick per reading.
  long long getMonotonicMilliseconds() override;
  /// Notes the sleep and moves the clock on by it.
  void sleepMilliseconds(long milliseconds) override;
  /// Counts the request; always granted.
  bool requestTimerResolution() override;
  /// Counts the release.
  void releaseTimerResolution() override;
  /// The clock's time as a time of day; false while made unavailable.
  bool getLocalTimeOfDay(int &hours, int &minutes, int &seconds) override;
  /// The calendar time set, 1 unless set.
  long long getCalendarSeconds() override;
  /// The signal set with setStopSignal(), or 0.
  int getStopSignal() override { return stopSignal; }

  /// Whether a display can be opened.
  void setDisplayAvailable(bool available) { displayAvailable = available; }
  /// The desktop's size from now on.
  void setDesktopSize(int width, int height);
  /// Moves the clock on.
  void advance(long long milliseconds) { now += milliseconds; }
  /// Every reading of the clock moves it on by this much, to stand for work done.
  void setTickPerReading(long long milliseconds) { tickPerReading = milliseconds; }
  /// Whether the time of day can be had.
  void setTimeOfDayAvailable(bool available) { timeOfDayAvailable = available; }
  /// The calendar time from now on, which seeds a game's random numbers.
  void setCalendarSeconds(long long seconds) { calendarSeconds = seconds; }
  /// As if this signal to end had just arrived.
  void setStopSignal(int number) { stopSignal = number; }

  /// Every sleep asked for, in order.
  const std::vector<long> &getSleeps() const { return sleeps; }
  /// How often the timer resolution was asked for.
  int getResolutionRequests() const { return resolutionRequests; }
  /// How often it was given back.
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

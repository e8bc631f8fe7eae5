#pragma once
/// \file
/// The headless platform's clock and desktop, and a test's: time stands still until a
/// sleep or a test moves it on, and the desktop has whatever size it is given.

#include <zv/Platform.h>

#include <vector>

namespace zv {

/// The operating system's services as a test or a headless run wants them: a clock that
/// moves only when the game sleeps or the test advances it, a desktop of a given size, a
/// fixed time of day and calendar, and stop signals on demand. It records every sleep
/// (unless told not to, for a long run in constant memory) and every timer resolution
/// request.
class ManualPlatform : public Platform {
public:
  /// A desktop of this size and a clock at 0; the time of day follows the clock from
  /// midnight.
  ManualPlatform(int desktopWidth = 960, int desktopHeight = 600);

  /// The size it was given, in pixels; false while no display is available
  /// (setDisplayAvailable()).
  bool getDesktopSize(int &width, int &height) override;
  /// The manual clock, from 0: it moves only by sleeps, advance() and the tick each
  /// reading adds (setTickPerReading()).
  long long getMonotonicMilliseconds() override;
  /// Moves the clock on by this many milliseconds at once, and keeps the sleep for
  /// getSleeps() while sleeps are kept; 0 or less leaves the clock where it is.
  void sleepMilliseconds(long milliseconds) override;
  /// Counts the request (getResolutionRequests()); always granted.
  bool requestTimerResolution() override;
  /// Counts the release (getResolutionReleases()).
  void releaseTimerResolution() override;
  /// The clock's time taken as the time since midnight; false while the time of day is
  /// not available (setTimeOfDayAvailable()).
  bool getLocalTimeOfDay(int &hours, int &minutes, int &seconds) override;
  /// The calendar time set with setCalendarSeconds(), 1 until then; the clock does not
  /// move it.
  long long getCalendarSeconds() override;
  /// The signal set with setStopSignal(), or 0 while none was.
  int getStopSignal() override { return stopSignal; }

  /// Whether a display can be opened: without one, getDesktopSize() fails.
  void setDisplayAvailable(bool available) { displayAvailable = available; }
  /// The desktop's size in pixels from now on.
  void setDesktopSize(int width, int height);
  /// Moves the clock on, as if so much time had passed.
  void advance(long long milliseconds) { now += milliseconds; }
  /// Every reading of the clock moves it on by this much, to stand for work done.
  void setTickPerReading(long long milliseconds) { tickPerReading = milliseconds; }
  /// Whether the time of day can be had: without it, getLocalTimeOfDay() fails.
  void setTimeOfDayAvailable(bool available) { timeOfDayAvailable = available; }
  /// The calendar time getCalendarSeconds() gives, which seeds the random generator.
  void setCalendarSeconds(long long seconds) { calendarSeconds = seconds; }
  /// As if this signal to end had just arrived.
  void setStopSignal(int number) { stopSignal = number; }

  /// Whether every sleep is kept for getSleeps(), as it is unless told otherwise. A clock
  /// that keeps none runs in constant memory however long the game: a headless replay's.
  void setSleepsKept(bool kept) { sleepsKept = kept; }
  /// Every sleep asked for while they were kept, in milliseconds, oldest first.
  const std::vector<long> &getSleeps() const { return sleeps; }
  /// How often a 1 ms timer resolution was asked for.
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
  bool sleepsKept = true;
  std::vector<long> sleeps;
  int resolutionRequests = 0;
  int resolutionReleases = 0;
};

} // namespace zv

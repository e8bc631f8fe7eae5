#pragma once
/// @file
/// What the engine needs of the operating system. The real implementation talks to the
/// system; tests give the engine a manual clock so that the game loop runs without
/// sleeping.

namespace zv {

/// The operating system's services that the engine uses.
class Platform {
public:
  /// Nothing to release here.
  virtual ~Platform() = default;

  /// The desktop's size in pixels; false when no display can be opened.
  virtual bool getDesktopSize(int &width, int &height) = 0;
  /// A clock that never goes back, in milliseconds from an arbitrary start.
  virtual long long getMonotonicMilliseconds() = 0;
  /// Sleeps this many milliseconds; nothing for 0 or less. Where the stop signals are
  /// caught, one that comes during the sleep, or came before it and was not looked at
  /// since (getStopSignal()), ends it at once.
  virtual void sleepMilliseconds(long milliseconds) = 0;
  /// Asks for a 1 ms timer and sleep resolution; true when it was granted.
  virtual bool requestTimerResolution() = 0;
  /// Gives back the resolution that requestTimerResolution() was granted.
  virtual void releaseTimerResolution() = 0;
  /// The local wall-clock time of day; false when it cannot be had.
  virtual bool getLocalTimeOfDay(int &hours, int &minutes, int &seconds) = 0;
  /// Calendar time in whole seconds, to seed the random generator.
  virtual long long getCalendarSeconds() = 0;
  /// From now on the signals that ask a program to end (an interrupt from the terminal, a
  /// termination request, a hang-up) are only noted, so that the game can end as it does
  /// when its window is closed. The signals that a failed write would raise (a pipe with
  /// no reader, a file grown too large) are ignored: the write reports the failure.
  /// Nothing to do where there are no such signals.
  virtual void catchStopSignals() {}
  /// The number of the first such signal noted, or 0 while there was none.
  virtual int getStopSignal() { return 0; }

  /// The platform in use: the system's own unless another one was installed.
  static Platform &get();
  /// Puts another platform in use (not owned); none puts the system's back.
  /// GameManager::startUp(Settings) does this with the settings' platform, so a game
  /// never needs it; a test of one manager on its own may.
  static void install(Platform *platform);
};

} // namespace zv

#include "SystemPlatform.h"

#include <X11/Xlib.h>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <initializer_list>
#include <poll.h>
#include <unistd.h>

namespace zv {

bool SystemPlatform::getDesktopSize(int &width, int &height) {
  // Asking the windowing library first would abort the process without a display.
  Display *display = XOpenDisplay(nullptr);
  if (!display)
    return false;
  int screen = DefaultScreen(display);
  width = DisplayWidth(display, screen);
  height = DisplayHeight(display, screen);
  XCloseDisplay(display);
  return true;
}

long long SystemPlatform::getMonotonicMilliseconds() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

namespace {

// Written only by the handler, read by the game loop.
volatile std::sig_atomic_t stopSignal = 0;
// Each stop signal writes a byte into this pipe, which wakes a sleep on whichever thread
// the signal came to; -1 before the signals are caught.
int wakeRead = -1;
int wakeWrite = -1;

void noteStopSignal(int number) {
  if (stopSignal == 0)
    stopSignal = number;
  const int saved = errno;
  const char byte = 1;
  if (wakeWrite >= 0 && write(wakeWrite, &byte, 1) < 0) {
    // The pipe is full: a sleep is woken already.
  }
  errno = saved;
}

// The pipe, both ends not blocking and not inherited; none when it cannot be made.
void makeWakePipe() {
  int ends[2];
  if (pipe(ends) != 0)
    return;
  for (int end : ends) {
    fcntl(end, F_SETFL, fcntl(end, F_GETFL) | O_NONBLOCK);
    fcntl(end, F_SETFD, FD_CLOEXEC);
  }
  wakeRead = ends[0];
  wakeWrite = ends[1];
}

void drainWakePipe() {
  char bytes[16];
  while (wakeRead >= 0 && read(wakeRead, bytes, sizeof bytes) > 0) {
  }
}

} // namespace

// A stop signal ends the sleep at once: one that comes during it, or one that came
// before it and has not been looked at (getStopSignal()) since.
void SystemPlatform::sleepMilliseconds(long milliseconds) {
  if (milliseconds <= 0)
    return;
  if (wakeRead < 0) {
    timespec wait;
    wait.tv_sec = milliseconds / 1000;
    wait.tv_nsec = (milliseconds % 1000) * 1000000L;
    while (nanosleep(&wait, &wait) == -1 && errno == EINTR) {
    }
    return;
  }
  const long long end = getMonotonicMilliseconds() + milliseconds;
  for (long long left = milliseconds; left > 0; left = end - getMonotonicMilliseconds()) {
    pollfd wake = {wakeRead, POLLIN, 0};
    if (poll(&wake, 1, static_cast<int>(left)) > 0) {
      drainWakePipe();
      return;
    }
  }
}

// POSIX sleeps already have a fine resolution; there is nothing to ask for.
bool SystemPlatform::requestTimerResolution() {
  return true;
}

void SystemPlatform::releaseTimerResolution() {}

bool SystemPlatform::getLocalTimeOfDay(int &hours, int &minutes, int &seconds) {
  std::time_t now = std::time(nullptr);
  std::tm local;
  if (now == static_cast<std::time_t>(-1) || !localtime_r(&now, &local))
    return false;
  hours = local.tm_hour;
  minutes = local.tm_min;
  seconds = local.tm_sec;
  return true;
}

void SystemPlatform::catchStopSignals() {
  // Without the pipe a signal still ends the game, at the end of the pass's sleep.
  if (wakeRead < 0)
    makeWakePipe();
  for (int number : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction current;
    // A signal that whoever started the game ignores (nohup, a background job) stays so.
    if (sigaction(number, nullptr, &current) != 0 || current.sa_handler == SIG_IGN)
      continue;
    struct sigaction action = {};
    action.sa_handler = noteStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(number, &action, nullptr);
  }
  // A write to a pipe whose reader has gone, or past the largest file allowed, fails and
  // is reported by whoever wrote, instead of ending the game on the spot.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

// A signal looked at here has been seen: it no longer cuts a sleep short.
int SystemPlatform::getStopSignal() {
  if (stopSignal != 0)
    drainWakePipe();
  return stopSignal;
}

} // namespace zv

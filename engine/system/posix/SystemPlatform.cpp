#include "SystemPlatform.h"

#include <X11/Xlib.h>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <initializer_list>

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

void SystemPlatform::sleepMilliseconds(long milliseconds) {
  if (milliseconds <= 0)
    return;
  timespec wait;
  wait.tv_sec = milliseconds / 1000;
  wait.tv_nsec = (milliseconds % 1000) * 1000000L;
  while (nanosleep(&wait, &wait) == -1 && errno == EINTR) {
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

namespace {

// Written only by the handler, read by the game loop.
volatile std::sig_atomic_t stopSignal = 0;

void noteStopSignal(int number) {
  if (stopSignal == 0)
    stopSignal = number;
}

} // namespace

void SystemPlatform::catchStopSignals() {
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

int SystemPlatform::getStopSignal() {
  return stopSignal;
}

} // namespace zv

#include "WindowWatch.h"

#ifndef _WIN32
#include <GL/glx.h>
#include <X11/Xlib.h>
#endif

namespace zv {

namespace {
// Xlib calls its handlers on the thread that made the failing call: the game loop's.
sf::WindowHandle watched = 0;
bool lost = false;
} // namespace

#ifdef _WIN32

// The Windows window reports its own end as a close request.
void watchWindow(sf::WindowHandle window) {
  watched = window;
  lost = false;
}

#else

namespace {

XErrorHandler previousErrorHandler = nullptr;
bool handlersInstalled = false;

// A request about the destroyed window fails; any other error is handled as before.
int noteError(Display *display, XErrorEvent *error) {
  if (watched != 0 && error->resourceid == watched) {
    lost = true;
    return 0;
  }
  return previousErrorHandler ? previousErrorHandler(display, error) : 0;
}

int noteBrokenConnection(Display *) {
  lost = true;
  return 0;
}

// Xlib's own handler here ends the process; once this one returns, every later call on
// the broken connection returns at once, so the game can shut down as usual.
void keepRunning(Display *, void *) {}

} // namespace

void watchWindow(sf::WindowHandle window) {
  watched = window;
  lost = false;
  if (!handlersInstalled) {
    previousErrorHandler = XSetErrorHandler(noteError);
    XSetIOErrorHandler(noteBrokenConnection);
    handlersInstalled = true;
  }
  // The windowing library keeps one display connection for its windows and their drawing
  // contexts; the window's context is current, so its connection is the current one.
  if (Display *display = glXGetCurrentDisplay())
    XSetIOErrorExitHandler(display, keepRunning, nullptr);
}

#endif

bool isWindowLost() {
  return lost;
}

} // namespace zv

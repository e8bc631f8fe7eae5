#include "WindowWatch.h"

#include <cstdio>

#include <GL/glx.h>
#include <X11/Xlib.h>

namespace zv {

namespace {
// Xlib calls its handlers on the thread that made the failing call: the game loop's.
sf::WindowHandle watched = 0;
bool lost = false;
bool creating = false;
void (*windowRefused)() = nullptr;
XErrorHandler previousErrorHandler = nullptr;
bool handlersInstalled = false;

// A request about the window being made or the destroyed window fails; any other error
// is handled as before.
int noteError(Display *display, XErrorEvent *error) {
  if (creating && windowRefused) {
    // The windowing library would wait for ever to see a refused window appear, so the
    // run ends here, as a start-up without a window ends: the reason on standard error,
    // then the engine's line in the log and its exit code.
    std::fprintf(stderr,
                 "Could not create the game's window on the display %s: the X server "
                 "refused it (error code %d)\n",
                 DisplayString(display), error->error_code);
    windowRefused();
  }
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

void installHandlers() {
  if (handlersInstalled)
    return;
  previousErrorHandler = XSetErrorHandler(noteError);
  XSetIOErrorHandler(noteBrokenConnection);
  handlersInstalled = true;
}

} // namespace

void beginWindowCreation(void (*refused)()) {
  installHandlers();
  windowRefused = refused;
  creating = true;
}

void endWindowCreation() {
  creating = false;
}

void watchWindow(sf::WindowHandle window) {
  watched = window;
  lost = false;
  installHandlers();
  // The windowing library keeps one display connection for its windows and their drawing
  // contexts; the window's context is current, so its connection is the current one.
  if (Display *display = glXGetCurrentDisplay())
    XSetIOErrorExitHandler(display, keepRunning, nullptr);
}

bool isWindowLost() {
  return lost;
}

} // namespace zv

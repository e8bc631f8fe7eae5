#include "WindowWatch.h"

#include <zv/LogManager.h>

#include <cstdio>
#include <cstdlib>

#include <GL/glx.h>
#include <X11/Xlib.h>

namespace zv {

namespace {
// Xlib calls its handlers on the thread that made the failing call: the game loop's.
sf::WindowHandle watched = 0;
bool lost = false;
bool creating = false;
XErrorHandler previousErrorHandler = nullptr;
bool handlersInstalled = false;

// A request about the window being made or the destroyed window fails; any other error
// is handled as before.
int noteError(Display *display, XErrorEvent *error) {
  if (creating) {
    // The windowing library would wait for ever to see a refused window appear, so the
    // game ends here, as a start-up without a window ends: the window's line in the log,
    // the reason on standard error, exit code 0.
    LogManager::getInstance().writeLog("Error  DisplayWindow::StartUp(): Could not create winodw");
    LogManager::getInstance().flushNow();
    std::fprintf(stderr,
                 "Could not create the game's window on the display %s: the X server "
                 "refused it (error code %d)\n",
                 DisplayString(display), error->error_code);
    std::_Exit(0);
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

void beginWindowCreation() {
  installHandlers();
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

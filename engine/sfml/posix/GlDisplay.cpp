#include "GlDisplay.h"

#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace zv {

namespace {

// A visual that SFML's OpenGL context can draw in: true colour of 24 or 32 bits, with
// OpenGL, RGBA pixels and a back buffer.
bool isGlVisual(Display *display, XVisualInfo &visual) {
  if (visual.depth != 24 && visual.depth != 32)
    return false;
  int gl = 0, rgba = 0, doubleBuffer = 0;
  return glXGetConfig(display, &visual, GLX_USE_GL, &gl) == 0 && gl &&
         glXGetConfig(display, &visual, GLX_RGBA, &rgba) == 0 && rgba &&
         glXGetConfig(display, &visual, GLX_DOUBLEBUFFER, &doubleBuffer) == 0 && doubleBuffer;
}

} // namespace

bool displayCanShowGl(std::string &reason) {
  Display *display = XOpenDisplay(nullptr);
  if (!display) {
    reason = "it cannot be opened";
    return false;
  }
  bool found = false;
  int errorBase = 0, eventBase = 0;
  if (!glXQueryExtension(display, &errorBase, &eventBase)) {
    reason = "it has no GLX, the X server's OpenGL extension";
  } else {
    // The window is made at the screen's own depth: a visual of another depth (the 32-bit
    // one of a 16-bit screen) makes the server refuse it.
    XVisualInfo wanted = {};
    wanted.screen = DefaultScreen(display);
    wanted.depth = DefaultDepth(display, wanted.screen);
    int count = 0;
    XVisualInfo *visuals =
        XGetVisualInfo(display, VisualScreenMask | VisualDepthMask, &wanted, &count);
    for (int i = 0; i < count && !found; ++i)
      found = isGlVisual(display, visuals[i]);
    if (visuals)
      XFree(visuals);
    if (!found)
      reason = "its screen is " + std::to_string(wanted.depth) +
               " bits deep, with no OpenGL visual of 24 or 32 bits";
  }
  XCloseDisplay(display);
  return found;
}

std::string displayName() {
  return XDisplayName(nullptr);
}

} // namespace zv

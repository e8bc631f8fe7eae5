/* Asks a window to close the way a window manager would: a WM_PROTOCOLS client message
 * carrying WM_DELETE_WINDOW, which SFML reports as sf::Event::Closed.
 *
 * The window tests run under Xvfb with no window manager, and xdotool 3.20160805 can only
 * destroy a window (windowclose) or kill its client (windowkill); the game sees neither
 * as a request to close. wmctrl -c needs a window manager to pass the request on.
 *
 * Usage: wm-delete WINDOW-ID   (decimal or 0x hexadecimal, as xdotool prints it)
 * Exits 0 once the message is delivered, 1 when the window does not take part in
 * WM_DELETE_WINDOW or cannot be reached, 2 on a usage error. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char **argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: %s WINDOW-ID\n", argv[0]);
    return 2;
  }
  char *end = NULL;
  unsigned long id = strtoul(argv[1], &end, 0);
  if (end == argv[1] || *end != '\0' || id == 0) {
    fprintf(stderr, "wm-delete: not a window id: %s\n", argv[1]);
    return 2;
  }
  Window window = (Window)id;

  Display *display = XOpenDisplay(NULL);
  if (!display) {
    fprintf(stderr, "wm-delete: cannot open display %s\n", XDisplayName(NULL));
    return 1;
  }
  Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);

  /* A client that never asked for WM_DELETE_WINDOW would ignore the message. */
  Atom *list = NULL;
  int count = 0;
  int supported = 0;
  if (XGetWMProtocols(display, window, &list, &count)) {
    for (int i = 0; i < count; ++i)
      if (list[i] == deleteWindow)
        supported = 1;
    XFree(list);
  }
  if (!supported) {
    fprintf(stderr, "wm-delete: window 0x%lx does not list WM_DELETE_WINDOW in WM_PROTOCOLS\n", id);
    XCloseDisplay(display);
    return 1;
  }

  XEvent event;
  memset(&event, 0, sizeof event);
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = protocols;
  event.xclient.format = 32;
  event.xclient.data.l[0] = (long)deleteWindow;
  event.xclient.data.l[1] = CurrentTime;
  if (!XSendEvent(display, window, False, NoEventMask, &event)) {
    fprintf(stderr, "wm-delete: could not send the message to window 0x%lx\n", id);
    XCloseDisplay(display);
    return 1;
  }
  XSync(display, False);
  XCloseDisplay(display);
  return 0;
}

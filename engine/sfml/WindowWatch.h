#pragma once
// Watches the game's window for its loss: destroyed by another program, or its display
// connection broken (the X server or the window manager gone, the client killed). Without
// this Xlib ends the process on the spot, with no shut-down and nothing logged; with it
// the loss is only noted, and the input reports it as a request to close the window.

#include <SFML/Window/WindowHandle.hpp>

namespace zv {

// While the window is being made, an X error (the server refusing it) is said on
// standard error and handed to refused, which ends the run as a failed start-up does and
// does not return; with none, Xlib ends the process with code 1 and nothing logged.
void beginWindowCreation(void (*refused)());
void endWindowCreation();
// From now on the loss of this window is noted. Requests about it that fail later, once
// the game has closed it itself, are taken as part of that loss too.
void watchWindow(sf::WindowHandle window);
// True once the watched window or its display connection was lost.
bool isWindowLost();

} // namespace zv

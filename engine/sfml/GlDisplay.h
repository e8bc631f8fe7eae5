#pragma once
// What the windowing library needs of the display before it is asked for a window. On an
// X server without GLX, or with no visual of 24 or 32 bits, it crashes making the window
// or Xlib ends the process over the refused request; asked first, the game can fail its
// start-up as it does without a display. Each system's answer is in posix/ or win32/.

#include <string>

namespace zv {

// True when the display can give a window an OpenGL context of the kind the windowing
// library asks for; otherwise false, with why.
bool displayCanShowGl(std::string &reason);
// The display the game's window goes to, as a person would name it (":0").
std::string displayName();

} // namespace zv

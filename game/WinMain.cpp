// The windowed entry point on Windows hands over to the program's entry.

#ifdef _WIN32
#include "Options.h"

#include <windows.h>

#include <cstdlib>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  // The C runtime's copy of the command line, split as a console program's would be.
  return zorvanProgram(__argc, __argv);
}
#endif

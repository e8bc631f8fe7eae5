// The windowed entry point on Windows hands over to the program's entry.

#ifdef _WIN32
// Before the system's headers, whose macros (MOUSE_EVENT) would take the engine's names.
#include "Game.h"

#include <windows.h>

#include "RunLock.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  if (!holdRunDirectory())
    return 1;
  return zorvanMain();
}
#endif

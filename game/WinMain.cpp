// The windowed entry point on Windows hands over to the program's entry.

#ifdef _WIN32
#include <windows.h>

#include "DesktopWindow.h"
#include "RunLock.h"

int zorvanMain();

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  if (!holdRunDirectory())
    return 1;
  useDesktopWindow();
  return zorvanMain();
}
#endif

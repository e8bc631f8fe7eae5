// The windowed entry point on Windows hands over to the program's entry.

#ifdef _WIN32
#include <windows.h>

#include "DesktopWindow.h"

int zorvanMain();

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  useDesktopWindow();
  return zorvanMain();
}
#endif

// The windowed entry point on Windows hands over to the program's entry.

#ifdef _WIN32
#include <windows.h>

#include "Game.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  return zorvanMain();
}
#endif

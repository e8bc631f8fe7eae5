#include "WindowWatch.h"

namespace zv {

// The Windows window reports its own end as a close request, and a window that cannot be
// made is reported by the windowing library: there is nothing to watch for.
void beginWindowCreation(void (*)()) {}

void endWindowCreation() {}

void watchWindow(sf::WindowHandle) {}

bool isWindowLost() {
  return false;
}

} // namespace zv

#include "GlDisplay.h"

namespace zv {

// Windows gives every desktop an OpenGL driver, if only its own software one.
bool displayCanShowGl(std::string &) {
  return true;
}

std::string displayName() {
  return "of this desktop";
}

} // namespace zv

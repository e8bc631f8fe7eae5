#include "InstalledFont.h"

namespace zv {

// The Windows build ships its font beside the program, so no folder is searched.
std::vector<std::string> standardFontFolders() {
  return {};
}

} // namespace zv

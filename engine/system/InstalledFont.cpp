#include "InstalledFont.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace zv {

namespace {
// The names Inconsolata's regular face is installed under: Debian's, then the upstream
// release's.
const char *const FONT_NAMES[] = {"Inconsolata.otf", "Inconsolata-Regular.ttf"};

bool isInconsolata(const std::filesystem::path &file) {
  const std::string name = file.filename().string();
  return std::any_of(std::begin(FONT_NAMES), std::end(FONT_NAMES),
                     [&name](const char *wanted) { return name == wanted; });
}
} // namespace

std::string findInstalledFont(const std::vector<std::string> &folders) {
  namespace fs = std::filesystem;
  for (const std::string &folder : folders) {
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied,
                                           error);
    // A folder that is missing or unreadable holds no font.
    for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
      std::error_code typeError;
      if (isInconsolata(entry->path()) && entry->is_regular_file(typeError))
        return entry->path().string();
    }
  }
  return "";
}

} // namespace zv

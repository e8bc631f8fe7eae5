#include "InstalledFont.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace zv {

namespace {
std::string environment(const char *name) {
  const char *value = std::getenv(name);
  return value ? value : "";
}

void addFolder(std::vector<std::string> &folders, const std::string &folder) {
  if (std::find(folders.begin(), folders.end(), folder) == folders.end())
    folders.push_back(folder);
}
} // namespace

// The XDG data folders' fonts/ (the user's, then the system's), the user's old ~/.fonts,
// and the system's folders even when the environment leaves them out.
std::vector<std::string> standardFontFolders() {
  std::vector<std::string> folders;
  const std::string home = environment("HOME");
  std::string userData = environment("XDG_DATA_HOME");
  if (userData.empty() && !home.empty())
    userData = home + "/.local/share";
  if (!userData.empty())
    addFolder(folders, userData + "/fonts");
  if (!home.empty())
    addFolder(folders, home + "/.fonts");
  std::string systemData = environment("XDG_DATA_DIRS");
  if (systemData.empty())
    systemData = "/usr/local/share:/usr/share";
  std::istringstream dataFolders(systemData);
  std::string folder;
  while (std::getline(dataFolders, folder, ':'))
    if (!folder.empty())
      addFolder(folders, folder + "/fonts");
  addFolder(folders, "/usr/local/share/fonts");
  addFolder(folders, "/usr/share/fonts");
  return folders;
}

} // namespace zv

#pragma once
// The font the display falls back on when a game's own font file is not there: the
// Inconsolata that the engine's package depends on, found by its file name in the font
// folders.

#include <string>
#include <vector>

namespace zv {

/// The folders fonts are installed in on this system, the user's first; empty where the
/// font ships beside the program.
std::vector<std::string> standardFontFolders();

/// The first Inconsolata file in the folders, in their order, each searched with its
/// subfolders; empty when none holds one.
std::string findInstalledFont(const std::vector<std::string> &folders);

} // namespace zv

#pragma once
/// \file
/// What the engine asks of a file before it opens it by name, and where it looks for it.

#include <string>

namespace zv {

/// True when the name is a regular file. A directory, a pipe or a device in its place
/// would make a reader wait or spin for ever, so it is refused before anyone opens it.
bool isRegularFile(const std::string &fileName);

/// The working directory, in which the game opens its files and writes its log.
/// When it cannot be found, "(unknown: " and the system's reason, then ")".
std::string workingDirectory();

} // namespace zv

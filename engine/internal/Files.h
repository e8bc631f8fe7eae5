#pragma once
/// \file
/// What the engine asks of a file before it opens it by name, and where it looks for it.

#include <string>

namespace zv {

/// True when the name is a regular file. A directory, a pipe or a device in its place
/// would make a reader wait or spin for ever, so it is refused before anyone opens it.
bool isRegularFile(const std::string &fileName);

/// Why the file cannot be opened for reading, for the line that refuses it: the
/// system's reason ("No such file or directory", "Permission denied"), or "Not a regular
/// file" for a directory, a pipe or a device, which is never opened. Empty when it can be.
std::string whyNotReadable(const std::string &fileName);

/// The working directory, in which the game opens its files and writes its log.
/// When it cannot be found, "(unknown: " and the system's reason, then ")".
std::string workingDirectory();

} // namespace zv

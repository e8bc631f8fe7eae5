#pragma once
/// @file
/// The engine's version, major.minor.patch. The numbers below are the one place it is
/// written: the engine's CMake project, and so its CMake package, reads them from here.

#include <string>

/// The major version: 0 until the interface is settled.
#define ZV_VERSION_MAJOR 0
/// The minor version: before 1.0, a new one may change the interface.
#define ZV_VERSION_MINOR 2
/// The patch version: a release that only fixes.
#define ZV_VERSION_PATCH 0

/// The text of a number given by a macro (ZV_VERSION_TEXT(ZV_VERSION_MINOR) is "2").
#define ZV_VERSION_TEXT(number) ZV_VERSION_DIGITS(number)
/// The text of its argument as written, for ZV_VERSION_TEXT, which expands it first.
#define ZV_VERSION_DIGITS(number) #number
/// The version of these headers as text, "major.minor.patch" ("0.2.0").
#define ZV_VERSION_STRING                                                                          \
  ZV_VERSION_TEXT(ZV_VERSION_MAJOR)                                                                \
  "." ZV_VERSION_TEXT(ZV_VERSION_MINOR) "." ZV_VERSION_TEXT(ZV_VERSION_PATCH)

namespace zv {

/// The version the engine library was built as, "major.minor.patch" ("0.2.0"): what a
/// recording names as its writer's. A game built against these headers and linked with
/// the library of the same release gets ZV_VERSION_STRING.
const char *engineVersion();

/// Whether the text is a version as the engine writes its own: numbers joined by dots.
bool isVersion(const std::string &text);
/// Whether one version comes before another, compared number by number ("0.9.1" before
/// "0.10.0"); a number that one of them lacks counts as 0. With
/// InputManager::getInputVersion(), a game keeps its own old rules for an old recording.
bool isVersionBefore(const std::string &version, const std::string &other);

} // namespace zv

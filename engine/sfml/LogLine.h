#pragma once
// How the SFML backend writes to the engine's log: a whole line at a time, through the
// function it was handed when it was made. An empty one writes nowhere.

#include <functional>
#include <string>

namespace zv {

using LogLine = std::function<void(const std::string &line)>;

} // namespace zv

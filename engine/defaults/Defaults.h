#pragma once
// The backends the engine runs on when a game's settings name none of its own. The core
// asks for them here and never names one: Defaults.cpp beside this file chooses every
// one, and is the only source that sees the core's headers and the backends' both. Each
// backend it makes is handed, as it is made, what it needs of the core (the log, the
// desktop's size, the end of a run that cannot go on), so no backend reaches for a
// manager of its own accord.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zv {

class Platform;
class SoundDevice;
class Surface;

// The clock, the sleep, the desktop and the signals of the system the engine runs on.
Platform &defaultPlatform();

// The window, for a desktop of this many pixels; none answered when desktopFound is false.
// Its input comes from its makeInput().
std::unique_ptr<Surface> makeDefaultSurface(bool desktopFound, int desktopWidth, int desktopHeight);

// The sound device, opened now.
std::unique_ptr<SoundDevice> makeDefaultSoundDevice();

// From now on the messages the backends' libraries write to their own error streams go
// to the log. The log calls it as it starts.
void sendLibraryMessagesToLog();

// The installed font to draw with when a game has no font file of its own: searched in
// these folders, or in the system's own when none are given; empty when there is none.
std::string findDefaultFont(const std::optional<std::vector<std::string>> &folders);

// Written by the core, for the backends the file above makes: the display refused the
// window being made, so the run ends as a start-up without a window ends, at once.
[[noreturn]] void endRunWithoutWindow();

} // namespace zv

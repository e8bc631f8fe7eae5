#pragma once
/// @file
/// The engine's headless platform: a game run with no display, no sound card and no
/// clock of the system's, as fast as the machine goes.

#include <zv/Settings.h>
#include <zv/headless/ManualPlatform.h>
#include <zv/headless/MemorySurface.h>
#include <zv/headless/SilentSound.h>

namespace zv {

/// What the headless platform is made of, owned by the settings it was put into.
struct Headless {
  ManualPlatform *platform = nullptr; ///< The clock that only counts, and the desktop.
  MemorySurface *surface = nullptr;   ///< The window in memory, with the frame last shown.
};

/// Puts the headless platform into the settings: a ManualPlatform with a desktop of this
/// many pixels whose clock moves only when a pass sleeps, keeping none of its sleeps so
/// that a long run holds constant memory; a MemorySurface, whose own input is idle; and
/// a SilentSound, so that no audio device is ever opened. The input stays the settings'
/// own: a recording's for a replay (replayRecording()), a ScriptedInput for a test.
/// @code
/// zv::Settings settings;
/// zv::PixelSize desktop;
/// std::string message;
/// if (!zv::replayRecording("game.zvrec", settings, desktop, message))
///   return report(message);
/// const zv::Headless headless = zv::useHeadless(settings, desktop.width, desktop.height);
/// zv::GameManager::getInstance().startUp(std::move(settings));
/// zv::GameManager::getInstance().run();
/// std::string top = headless.surface->row(0);
/// @endcode
/// The parts stay readable after the engine's shut-down, until the next start-up.
Headless useHeadless(Settings &settings, int desktopWidth, int desktopHeight);

} // namespace zv

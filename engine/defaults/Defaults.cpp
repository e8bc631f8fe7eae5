// The one place that chooses the engine's backends: the system's own services, the SFML
// window, input, audio device and error stream. To run on other backends by default, this
// file changes and the core does not. The core's services go to each backend here, as
// plain functions, when it is made.

#include "Defaults.h"

#include "InstalledFont.h"
#include "SfmlErrorLog.h"
#include "SfmlSoundDevice.h"
#include "SfmlSurface.h"
#include "SystemPlatform.h"
#include <zv/LogManager.h>

#include <utility>

namespace zv {

namespace {

void writeToLog(const std::string &line) {
  LogManager::getInstance().writeLog("%s", line.c_str());
}

} // namespace

Platform &defaultPlatform() {
  // Never destroyed: the log still asks it the time while the program exits.
  static SystemPlatform *const platform = new SystemPlatform();
  return *platform;
}

std::unique_ptr<Surface> makeDefaultSurface(bool desktopFound, int desktopWidth,
                                            int desktopHeight) {
  WindowNeeds needs;
  needs.desktopFound = desktopFound;
  needs.desktopWidth = desktopWidth;
  needs.desktopHeight = desktopHeight;
  needs.flushLog = [] { LogManager::getInstance().flushNow(); };
  needs.log = writeToLog;
  needs.windowRefused = endRunWithoutWindow;
  return std::make_unique<SfmlSurface>(std::move(needs));
}

std::unique_ptr<SoundDevice> makeDefaultSoundDevice() {
  return makeSfmlSoundDevice();
}

void sendLibraryMessagesToLog() {
  logSfmlErrors(writeToLog);
}

std::string findDefaultFont(const std::optional<std::vector<std::string>> &folders) {
  return findInstalledFont(folders ? *folders : standardFontFolders());
}

} // namespace zv

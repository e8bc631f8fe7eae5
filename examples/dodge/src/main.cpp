// Dodge in a window of its own: 960 x 600 pixels, 64 x 24 cells.

#include "Dodge.h"
#include <zv/GameManager.h>
#include <zv/LogManager.h>
#include <zv/Platform.h>
#include <zv/Settings.h>
#include <zv/Version.h>

int main() {
  zv::Settings settings;
  settings.logFile = "dodge.log";
  settings.title = "Dodge";
  // No font of its own: the engine draws with the installed Inconsolata.
  settings.fontFile = "";
  settings.windowed = zv::PixelSize{960, 600};

  zv::GameManager &game = zv::GameManager::getInstance();
  if (game.startUp(std::move(settings)) != 0) {
    game.shutDown();
    return 1;
  }
  zv::LogManager::getInstance().writeLog("INFO  Dodge on zv %s", zv::engineVersion());
  if (loadDodge(DODGE_DATA_DIR) != 0) {
    game.shutDown();
    return 1;
  }
  startDodge(static_cast<unsigned>(zv::Platform::get().getCalendarSeconds()));
  game.run();
  game.shutDown();
  return 0;
}

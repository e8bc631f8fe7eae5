// Snake in a window of its own: 960 x 600 pixels, 48 x 20 cells, over a field of 120 x 50.

#include "Snake.h"
#include <zv/GameManager.h>
#include <zv/LogManager.h>
#include <zv/Platform.h>
#include <zv/Settings.h>
#include <zv/Version.h>

int main() {
  zv::Settings settings;
  settings.logFile = "snake.log";
  settings.title = "Snake";
  // No font of its own: the engine draws with the installed Inconsolata.
  settings.fontFile = "";
  settings.windowed = zv::PixelSize{960, 600};
  setSnakeCells(settings);

  zv::GameManager &game = zv::GameManager::getInstance();
  if (game.startUp(std::move(settings)) != 0) {
    game.shutDown();
    return 1;
  }
  zv::LogManager::getInstance().writeLog("INFO  Snake on zv %s", zv::engineVersion());
  if (loadSnake(SNAKE_DATA_DIR) != 0) {
    game.shutDown();
    return 1;
  }
  startSnake(static_cast<unsigned>(zv::Platform::get().getCalendarSeconds()));
  game.run();
  game.shutDown();
  return 0;
}

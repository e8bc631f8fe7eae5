// Snake played headless on the engine's testing kit, in cells of a 960 x 600 window: 48 x
// 20 cells of 20 x 30 pixels. The snake starts in the middle of the 120 x 50 field, at
// (60, 25), heading right; the view centred on it puts the head at the window's column
// 24, row 10, and keeps it there while the field scrolls under it. It crawls a cell every
// 3 passes.

#include "Snake.h"
#include <zv/GameManager.h>
#include <zv/WorldManager.h>
#include <zv/testing/TestEngine.h>

#include <cstdio>
#include <string>

namespace {
int failures = 0;
void check(bool ok, const char *what) {
  std::printf("%s: %s\n", ok ? "ok" : "FAILED", what);
  failures += ok ? 0 : 1;
}

const int HEAD_COLUMN = 24;
const int HEAD_ROW = 10;
const int SIGN_ROW = HEAD_ROW - 3;

// The engine on the game's own cells, made on the testing kit's desktop of 960 x 600.
struct SnakeEngine {
  SnakeEngine() : engine(notStarted()) {
    zv::Settings settings = engine.takeSettings();
    setSnakeCells(settings);
    started = zv::GameManager::getInstance().startUp(std::move(settings)) == 0;
  }
  static zv::TestEngine::Options notStarted() {
    zv::TestEngine::Options options;
    options.startUp = false;
    return options;
  }
  zv::TestEngine engine;
  bool started = false;
};

char at(const zv::MemorySurface &screen, int column, int row) {
  const std::string shown = screen.row(row);
  return column < static_cast<int>(shown.size()) ? shown[static_cast<size_t>(column)] : ' ';
}
// The colour and background of a cell as "#rrggbb/#rrggbb".
std::string colourOf(const zv::MemorySurface &screen, int column, int row) {
  const std::string colours = screen.colorRow(row);
  const std::string::size_type at = static_cast<std::string::size_type>(column) * 16;
  return at < colours.size() ? colours.substr(at, 15) : "";
}
// One crawl of the snake.
void crawl(zv::TestEngine &engine) {
  engine.passes(3);
}
bool over(const zv::MemorySurface &screen) {
  return screen.shows("| Game Over - Q quits |");
}

// Eats the star five cells ahead, grows, then turns up, left and down into its own body.
void eatsAndBitesItself() {
  SnakeEngine snake;
  zv::TestEngine &engine = snake.engine;
  const zv::Box view = zv::WorldManager::getInstance().getView();
  check(snake.started && view.getWidth() == 48 && view.getHeight() == 20,
        "the window holds 48 x 20 cells of 20 x 30 pixels");
  check(loadSnake(SNAKE_DATA_DIR) == 0, "the sprites load");
  startSnake(7);
  engine.pass();
  const zv::MemorySurface &screen = engine.surface();
  check(screen.row(HEAD_ROW).substr(HEAD_COLUMN - 2, 3) == "oo@",
        "the snake of three cells stands side by side without colliding");
  check(screen.shows("| Stars 0 |") && screen.shows("| Length 3 |"), "the counters start");
  check(colourOf(screen, HEAD_COLUMN, HEAD_ROW) == "#7cfc3c/#000000" &&
            colourOf(screen, HEAD_COLUMN - 1, HEAD_ROW) == "#2fae4a/#000000",
        "the head and its body are drawn in their sprites' true colours");
  check(screen.colorRow(2).find("#ffd24a/#181c40") != std::string::npos,
        "the counters are drawn in their true colours over their own background");
  const std::string::size_type sign = screen.row(SIGN_ROW).find("Eat the stars");
  check(sign != std::string::npos, "the sign shows above the snake");

  engine.input().queueKeyPress(zv::LEFT_ARROW);
  crawl(engine);
  check(screen.row(HEAD_ROW).substr(HEAD_COLUMN - 2, 3) == "oo@" && !over(screen),
        "a turn back onto the body is refused");
  for (int i = 1; i < 4; ++i)
    crawl(engine);
  check(screen.row(HEAD_ROW).substr(HEAD_COLUMN - 2, 3) == "oo@",
        "the view follows the head as it crawls right");
  check(screen.row(SIGN_ROW).find("Eat the stars") == sign - 4, "the field scrolls under the view");
  crawl(engine);
  check(screen.shows("| Stars 1 |"), "the star ahead is eaten on the fifth crawl");
  check(screen.shows("| Length 4 |"), "the snake grows as it eats");
  crawl(engine);
  crawl(engine);
  check(screen.shows("| Length 5 |"), "a star makes it two cells longer, no more");

  engine.input().queueKeyPress(zv::UP_ARROW);
  crawl(engine);
  check(at(screen, HEAD_COLUMN, HEAD_ROW) == '@' && at(screen, HEAD_COLUMN, HEAD_ROW + 1) == 'o',
        "the up arrow turns it up, and the view follows");
  engine.input().queueKeyPress(zv::LEFT_ARROW);
  crawl(engine);
  check(!over(screen), "the head beside its body lives");
  engine.input().queueKeyPress(zv::DOWN_ARROW);
  crawl(engine);
  check(over(screen), "the head crawling onto its body ends the game");
  crawl(engine);
  check(!zv::GameManager::getInstance().getGameOver(), "the game waits after it ends");
  engine.input().queueKeyPress(zv::Q);
  engine.pass();
  check(zv::GameManager::getInstance().getGameOver(), "Q quits");
}

// A click above the head turns it up; the wall 25 rows up ends the game.
void clickedIntoTheWall() {
  SnakeEngine snake;
  zv::TestEngine &engine = snake.engine;
  check(loadSnake(SNAKE_DATA_DIR) == 0, "the sprites load again");
  startSnake(7);
  engine.pass();
  const zv::MemorySurface &screen = engine.surface();
  engine.clickCell(HEAD_COLUMN + 3, 2);
  crawl(engine);
  check(at(screen, HEAD_COLUMN, HEAD_ROW) == '@' && at(screen, HEAD_COLUMN, HEAD_ROW + 1) == 'o',
        "a click above the head turns it up");
  for (int i = 1; i < 24; ++i)
    crawl(engine);
  check(!over(screen) && screen.row(0).find('#') != std::string::npos,
        "the snake lives a cell below the top wall");
  const std::string::size_type wall = screen.row(0).find('#');
  check(wall != std::string::npos &&
            colourOf(screen, static_cast<int>(wall), 0) == "#e08850/#5a2a14",
        "the wall is drawn in its colour over its background");
  crawl(engine);
  check(over(screen), "the snake dies on the top wall");
}
} // namespace

int main() {
  eatsAndBitesItself();
  clickedIntoTheWall();
  return failures == 0 ? 0 : 1;
}

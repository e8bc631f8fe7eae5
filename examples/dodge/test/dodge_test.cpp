// Dodge played headless on the engine's testing kit: the arrow keys move the player, and
// a player who stands still sees blocks fall past and score until one lands on them.

#include "Dodge.h"
#include <zv/GameManager.h>
#include <zv/Version.h>
#include <zv/testing/TestEngine.h>

#include <cstdio>
#include <string>

namespace {
int failures = 0;
void check(bool ok, const char *what) {
  std::printf("%s: %s\n", ok ? "ok" : "FAILED", what);
  failures += ok ? 0 : 1;
}
// The column of the player's sprite on the bottom rows, or -1.
int playerColumn(const zv::MemorySurface &screen) {
  const std::string::size_type at = screen.row(22).find("/A\\");
  return at == std::string::npos ? -1 : static_cast<int>(at);
}
} // namespace

int main() {
  check(std::string(zv::engineVersion()) == ZV_VERSION_STRING,
        "the engine library is the version of its headers");
#ifdef DODGE_ZV_PACKAGE_VERSION
  check(std::string(DODGE_ZV_PACKAGE_VERSION) == ZV_VERSION_STRING,
        "the engine's CMake package is the version of its headers");
#endif

  zv::TestEngine engine; // a 960 x 600 desktop: 64 x 24 cells
  check(loadDodge(DODGE_DATA_DIR) == 0, "the sprites load");
  startDodge(7);
  engine.pass();
  check(engine.surface().shows("| Score 0 |"), "the score starts at 0");
  const int start = playerColumn(engine.surface());
  engine.input().holdKey(zv::RIGHT_ARROW);
  engine.passes(5);
  engine.input().releaseKey(zv::RIGHT_ARROW);
  engine.pass();
  check(start >= 0 && playerColumn(engine.surface()) == start + 5,
        "the right arrow moves the player a cell a pass");

  bool gameOverShown = false;
  zv::GameManager &game = zv::GameManager::getInstance();
  for (int i = 0; i < 5000 && !game.getGameOver(); ++i) {
    engine.pass();
    gameOverShown = gameOverShown || engine.surface().shows("Game Over");
  }
  check(game.getGameOver(), "a block hits a player who stands still");
  check(gameOverShown, "\"Game Over\" shows before the game ends");
  check(!engine.surface().shows("| Score 0 |"), "the blocks that fell past scored");
  return failures == 0 ? 0 : 1;
}

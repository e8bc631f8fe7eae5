#pragma once
// One headless game from the title screen to "Game Over", played by a strategy on the
// real program entry with a manual clock, a window in memory and scripted input. The
// same strategy and seed play the same game every time.

#include <cstdint>
#include <string>

struct StrategyKind;

struct GameRules {
  int desktopWidth = 1920; // pixels, which the window's cells are made from
  int desktopHeight = 1080;
  int waveCap = 100;   // a game still going at this wave is ended there with Q
  int thinkEvery = 10; // passes between two looks of the player
  int orderLength = 3; // the longest build order that best-order tries
};

struct GameResult {
  bool began = false;  // play began: the title screen was left and wave 1 came
  int wavesHeld = 0;   // every wave before the one that ended the game
  double seconds = 0;  // of play, from the first wave to the last frame, at the game's pace
  int money = -1;      // unspent, as the last frame's HUD shows it; -1 when it shows none
  int towers = 0;      // towers built
  bool capped = false; // ended at the cap, health left
};

// Plays one game in the working directory, which must hold the game's data. The engine
// must not be running; it is shut down again at the end. The search over build orders
// plays one game per order, one after the other, and keeps the one that held most waves
// (of those, the longest).
GameResult playGame(const StrategyKind &strategy, std::uint64_t seed, const GameRules &rules);

struct PlayedGame {
  std::string strategy;
  std::uint64_t seed = 0;
  GameResult result;
};

// One game as a line of tab-separated fields: strategy, seed, waves held, seconds, money,
// towers, capped (1 or 0). The header names them.
extern const char GAME_LINE_HEADER[];
std::string gameLine(const PlayedGame &game);
// Reads a line that gameLine() wrote; false when it is not one.
bool readGameLine(const std::string &line, PlayedGame &game);

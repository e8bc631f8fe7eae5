#pragma once
// The player's best games, kept from one start of the game to the next in a scores file
// of the run directory: one line per finished game, the best first on the title screen.
//
// The file is only ever replaced whole: a new one is written beside it and renamed over
// it. A file that cannot be read, or whose text is not the game's, is kept aside under
// another name and a new one begun. A game that ends while another one adds its own
// takes its turn: each addition holds the file's lock file while it reads the file as it
// stands, adds its line and renames the new file over it, so two games that end at
// once both keep their lines.

#include <cstdint>
#include <string>
#include <vector>

const char SCORES_FILE[] = "zorvan-scores.txt";
// The title screen shows this many of the best games.
const int BEST_SHOWN = 5;

struct Score {
  std::string date; // "YYYY-MM-DD", in universal time
  int wavesHeld = 0;
  int enemiesDestroyed = 0;
  int towersBuilt = 0;
  std::uint64_t seed = 0;
};

// The better game: more waves held, then more enemies destroyed, then fewer towers built.
bool ranksAbove(const Score &a, const Score &b);

// The games in a scores file, in the order they were played; none when there is no file.
// False when the file could not be read or is damaged: it is then renamed aside, with one
// log line saying so, and the games are none.
bool readScores(const std::string &file, std::vector<Score> &games);
// Adds a game to the scores file as it stands now. False when it could not be written,
// said once in the log and on standard error; the file is then as it was.
bool addScore(const std::string &file, const Score &game);

// The calendar date of a time in seconds, as the scores file writes it.
std::string calendarDate(long long seconds);

// The scores of this game's run: whether its games are kept (live play, not a replay or
// a test's script), and the games kept before it.
void openScores(bool keepsGames);
bool keepsScores();
// The best games before this one, the best first, at most BEST_SHOWN.
std::vector<Score> bestScores();
// This game as it stands: today's date, the waves held, the tally, the seed.
Score thisGame();
// The line under the summary of Game Over when this game beats every game kept before
// it, else empty.
std::string newBestLine();
// Adds this game to the scores file when it finished: at Game Over, or when it was left
// after holding a wave. Nothing when games are not kept.
void addThisGame();

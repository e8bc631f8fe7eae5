/*
 * Reads, ranks and rewrites a text file with one line per finished game. openScores loads the
 * earlier games into a per-game board, and bestScores and newBestLine answer from that copy
 * without touching the file again. addThisGame goes the other way: it builds a Score from the live
 * world and passes it to addScore, which takes the lock, reads the file afresh, appends and
 * replaces it. openScores has to run first, since a new board keeps nothing.
 */
#include "Scores.h"

#include "Files.h"
#include "Health.h"
#include "PerGame.h"
#include "ScoresLock.h"
#include "Tally.h"
#include "WaveState.h"
#include <zv/GameManager.h>
#include <zv/LogManager.h>
#include <zv/ObjectList.h>
#include <zv/Platform.h>
#include <zv/WorldManager.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace {

// The first line of every scores file: which file it is and what its columns hold.
const char HEADER[] = "Zorvan scores: date, waves held, enemies destroyed, towers built, seed";

// One game's line, its fields apart by single blanks.
std::string lineOf(const Score &game) {
  // Room for the 20 digits of the largest 64-bit seed and the closing null.
  char seed[24];
  std::snprintf(seed, sizeof seed, "%" PRIu64, game.seed);
  return game.date + " " + std::to_string(game.wavesHeld) + " " +
         std::to_string(game.enemiesDestroyed) + " " + std::to_string(game.towersBuilt) + " " +
         seed;
}

bool isDate(const std::string &text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-')
    return false;
  for (size_t i = 0; i < text.size(); ++i)
    if (i != 4 && i != 7 && (text[i] < '0' || text[i] > '9'))
      return false;
  return true;
}

// A count of the file: digits only, as the game writes it.
bool readCount(const std::string &text, std::uint64_t limit, std::uint64_t &value) {
  // UINT64_MAX has 20 digits. The digits-only test is needed because strtoull itself would accept
  // leading blanks and a sign.
  if (text.empty() || text.size() > 20 || text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  // strtoull reports overflow through errno and does not clear it on success. 99999999999999999999
  // passes the length test and is caught only this way.
  errno = 0;
  char *end = nullptr;
  const unsigned long long read = std::strtoull(text.c_str(), &end, 10);
  if (errno != 0 || read > limit)
    return false;
  value = read;
  return true;
}

// Splits the line into fields, then spells the result again with lineOf and compares. A count
// written 007 or two blanks in a row therefore fails, although each field reads well. On false,
// game may already be partly or wholly filled.
bool parseLine(const std::string &line, Score &game) {
  std::istringstream in(line);
  std::string fields[5], more;
  for (std::string &field : fields)
    if (!(in >> field))
      return false;
  if (in >> more)
    return false;
  std::uint64_t held = 0, destroyed = 0, built = 0;
  // Score holds these counts as int, so anything larger is refused before the casts below could
  // change it.
  const std::uint64_t most = INT32_MAX;
  if (!isDate(fields[0]) || !readCount(fields[1], most, held) ||
      !readCount(fields[2], most, destroyed) || !readCount(fields[3], most, built) ||
      !readCount(fields[4], UINT64_MAX, game.seed))
    return false;
  game.date = fields[0];
  game.wavesHeld = static_cast<int>(held);
  game.enemiesDestroyed = static_cast<int>(destroyed);
  game.towersBuilt = static_cast<int>(built);
  // Only the game's own spelling of the line is its line.
  return lineOf(game) == line;
}

// The first name beside the file that nothing has taken: FILE.damaged, .damaged-2, ...
std::string asideName(const std::string &file) {
  // symlink_status does not follow links, so a link that leads nowhere still counts as a taken
  // name.
  std::error_code error;
  std::string name = file + ".damaged";
  for (int i = 2;
       std::filesystem::symlink_status(name, error).type() != std::filesystem::file_type::not_found;
       ++i)
    name = file + ".damaged-" + std::to_string(i);
  return name;
}

// Puts a file that is no scores file of ours aside, with one log line: why, and where
// it went.
void keepAside(const std::string &file, const std::string &why) {
  const std::string aside = asideName(file);
  std::error_code error;
  std::filesystem::rename(file, aside, error);
  zv::LogManager &log = zv::LogManager::getInstance();
  if (error)
    log.writeLog("Warn  Scores file %s %s, and could not be kept aside as %s (%s)", file.c_str(),
                 why.c_str(), aside.c_str(), error.message().c_str());
  else
    log.writeLog("Warn  Scores file %s %s; it is kept as %s and a new one begun", file.c_str(),
                 why.c_str(), aside.c_str());
}

// Writes the games whole into a new file beside the scores file and renames it over
// that one; empty, or why it could not.
std::string writeWhole(const std::string &file, const std::vector<Score> &games) {
  // In the same directory, so the rename stays within one file system. Opening with "w" empties
  // any leftover of an earlier attempt.
  const std::string fresh = file + ".new";
  std::FILE *out = std::fopen(fresh.c_str(), "w");
  if (!out)
    return fresh + ": " + std::strerror(errno);
  bool written = std::fprintf(out, "%s\n", HEADER) > 0;
  for (const Score &game : games)
    written = written && std::fprintf(out, "%s\n", lineOf(game).c_str()) > 0;
  // fclose may overwrite errno, so the reason of a failed write is saved first.
  const int writeError = errno;
  // fclose stands first so that the stream is closed even after a failed write. It also flushes
  // the buffer, so a full disk may show only here.
  if (std::fclose(out) != 0 || !written) {
    // Built before the remove, which may change errno too.
    std::string why = fresh + ": " + std::strerror(written ? errno : writeError);
    std::remove(fresh.c_str());
    return why;
  }
  std::error_code error;
  std::filesystem::rename(fresh, file, error);
  if (error) {
    std::remove(fresh.c_str());
    return error.message();
  }
  return "";
}

// Filled by openScores and not changed when this game is added to the file.
struct ScoreBoard {
  bool keeps = false;
  std::vector<Score> earlier; // the games kept before this one
};

ScoreBoard &board() {
  return perGame<ScoreBoard>();
}

// Whether the game ended at Game Over: the player's health is gone.
bool healthIsGone() {
  // The first Health found decides; with none in the world the game does not count as lost.
  const zv::ObjectList all = zv::WorldManager::getInstance().getAllObjects();
  for (int i = 0; i < all.getCount(); ++i)
    if (const auto *health = dynamic_cast<const Health *>(all.get(i)))
      return health->getValue() <= 0;
  return false;
}

} // namespace

// Equal games rank neither above the other, which the sort in bestScores requires and newBestLine
// uses to refuse a tie.
bool ranksAbove(const Score &a, const Score &b) {
  if (a.wavesHeld != b.wavesHeld)
    return a.wavesHeld > b.wavesHeld;
  if (a.enemiesDestroyed != b.enemiesDestroyed)
    return a.enemiesDestroyed > b.enemiesDestroyed;
  return a.towersBuilt < b.towersBuilt;
}

bool readScores(const std::string &file, std::vector<Score> &games) {
  games.clear();
  std::error_code error;
  const auto status = std::filesystem::symlink_status(file, error);
  if (status.type() == std::filesystem::file_type::not_found)
    return true;
  if (!zv::isRegularFile(file)) {
    keepAside(file, "is no regular file");
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    keepAside(file, std::string("cannot be read (") + std::strerror(errno) + ")");
    return false;
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    keepAside(file, "cannot be read");
    return false;
  }
  // Every line is written with its newline, so a missing last one means the text was cut short.
  bool damaged = text.empty() || text.back() != '\n';
  std::istringstream lines(text);
  std::string line;
  damaged = damaged || !std::getline(lines, line) || line != HEADER;
  // One bad line condemns the whole file. The game it half filled is pushed too, but the clear
  // below drops it.
  while (!damaged && std::getline(lines, line)) {
    Score game;
    damaged = !parseLine(line, game);
    games.push_back(game);
  }
  if (damaged) {
    games.clear();
    keepAside(file, "is damaged");
    return false;
  }
  return true;
}

bool addScore(const std::string &file, const Score &game) {
  // Held until the function returns, so reading, appending and renaming form one turn.
  const ScoresLock lock(file);
  std::string failure = lock.getFailure();
  if (failure.empty()) {
    std::vector<Score> games;
    // Read again instead of using the board's copy, which lacks lines that other games added since
    // openScores.
    readScores(file, games);
    // A file that could not be put aside is left as it is.
    std::error_code error;
    if (std::filesystem::symlink_status(file, error).type() !=
            std::filesystem::file_type::not_found &&
        !zv::isRegularFile(file))
      failure = "it could not be kept aside";
    if (failure.empty()) {
      games.push_back(game);
      failure = writeWhole(file, games);
    }
  }
  if (failure.empty())
    return true;
  zv::LogManager::getInstance().writeLog(
      "Warn  Scores file %s cannot be written (%s); this game is not kept", file.c_str(),
      failure.c_str());
  std::fprintf(stderr, "zorvan: the scores file %s cannot be written (%s); this game is not kept\n",
               file.c_str(), failure.c_str());
  return false;
}

// Rounds down to whole days, so -1 second is day -1, 1969-12-31, and not day 0.
std::string calendarDate(long long seconds) {
  // Days since 1970-01-01 to a civil date (the proleptic Gregorian calendar).
  long long days = seconds / 86400 - (seconds % 86400 < 0 ? 1 : 0);
  // Counts from 1 March of year 0 instead, which puts the leap day at the end of a year. For
  // 2000-02-29, day 11016 becomes 730484.
  days += 719468;
  // The calendar repeats every 146097 days, or 400 years. The subtraction makes negative days
  // round down as well. 730484 falls in era 4, as its day 146096, the last one.
  const long long era = (days >= 0 ? days : days - 146096) / 146097;
  const long long dayOfEra = days - era * 146097;
  // Takes out the leap days before dividing by 365. For day 146096 that is (146096 - 100 + 4 - 1)
  // / 365 = 399; without the last term it would give year 400, outside the era.
  const long long yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // From March on, each five months last 153 days (31, 30, 31, 30, 31). Day 365 of the year gives
  // 1827 / 153 = 11, which is February, and the next line gives 365 - 337 + 1 = 29.
  const long long monthFromMarch = (5 * dayOfYear + 2) / 153;
  const long long day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
  const long long month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
  // January and February close a year that began in March, so they belong to the next calendar
  // year: 399 + 1600 + 1 = 2000.
  const long long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  char date[64];
  std::snprintf(date, sizeof date, "%04lld-%02lld-%02lld", year, month, day);
  return date;
}

// A failed read leaves the list empty, so play goes on as if no games had been kept.
void openScores(bool keepsGames) {
  ScoreBoard &scores = board();
  scores.keeps = keepsGames;
  scores.earlier.clear();
  if (keepsGames)
    readScores(SCORES_FILE, scores.earlier);
}

bool keepsScores() {
  return board().keeps;
}

// Sorts a copy, so the board stays in file order. Among equal games the one played first comes
// first.
std::vector<Score> bestScores() {
  std::vector<Score> best = board().earlier;
  std::stable_sort(best.begin(), best.end(), ranksAbove);
  if (best.size() > static_cast<size_t>(BEST_SHOWN))
    best.resize(BEST_SHOWN);
  return best;
}

Score thisGame() {
  Score game;
  game.date = calendarDate(zv::Platform::get().getCalendarSeconds());
  // The wave in progress is not yet held: during wave 4 this gives 3. Wave 0 gives 0, not -1.
  game.wavesHeld = std::max(0, getWaveState().wave - 1);
  game.enemiesDestroyed = getTally().enemiesDestroyed;
  game.towersBuilt = getTally().towersBuilt;
  game.seed = zv::GameManager::getInstance().getRandom().getSeed();
  return game;
}

// A tie with any earlier game is no new best. With no earlier games the loop finds no rival, so a
// first game gets the line.
std::string newBestLine() {
  const ScoreBoard &scores = board();
  if (!scores.keeps)
    return "";
  const Score game = thisGame();
  for (const Score &earlier : scores.earlier)
    if (!ranksAbove(game, earlier))
      return "";
  return "Your best game yet!";
}

// Losing in the first wave is kept with 0 waves held, while leaving during it is not. Each call
// adds another line, so call it once per game.
void addThisGame() {
  if (!board().keeps)
    return;
  const Score game = thisGame();
  if (game.wavesHeld >= 1 || healthIsGone())
    addScore(SCORES_FILE, game);
}

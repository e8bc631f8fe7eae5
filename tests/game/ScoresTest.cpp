// The scores file: made, added to, kept aside when damaged or unreadable, never fatal
// when it cannot be written, shared by two games that end at once; and the best games
// on the title screen and under "Game Over".

#include "GameTestKit.h"

#include "BestGamesView.h"
#include "GameStart.h"
#include "Health.h"
#include "Scores.h"
#include "Tally.h"
#include "WaveState.h"
#include <zv/EventView.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// Checks the scores file on disk and what the game shows from it. One group of tests calls
// addScore and readScores on real files in the working directory, then compares contents, leftover
// files and log lines. Another seeds seven past games, sets the wave, tally and health by hand,
// and looks at what addThisGame adds. The last group gives BestGamesView its games directly and
// compares the lines it lays out. Expected files are built from HEADER, so it must match the
// program's first line byte for byte.
const char HEADER[] = "Zorvan scores: date, waves held, enemies destroyed, towers built, seed\n";

// Binary mode keeps line ends as they are on disk. A file that cannot be opened reads as an empty
// string, the same as an empty file, so a test that must tell the two apart also needs exists() or
// the log.
std::string readFile(const std::string &name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces what the file held. The stream is a temporary, closed at the end of the statement, so
// the text is on disk before the next call reads it.
void writeFile(const std::string &name, const std::string &text) {
  std::ofstream(name, std::ios::binary) << text;
}

// The defaults end up in the expected text: game(2, 20, 1) is written as "2027-01-04 2 20 1 7".
Score game(int waves, int destroyed, int built, std::uint64_t seed = 7,
           const std::string &date = "2027-01-04") {
  Score score;
  score.date = date;
  score.wavesHeld = waves;
  score.enemiesDestroyed = destroyed;
  score.towersBuilt = built;
  score.seed = seed;
  return score;
}

// Matches anywhere in a line, so callers can leave out whatever the log puts before or after the
// text.
bool logHas(const std::string &text) {
  for (const std::string &line : readLogMessages())
    if (line.find(text) != std::string::npos)
      return true;
  return false;
}

class ScoresFile : public ::testing::Test {
protected:
  // The tests read the log while the engine still runs, so its lines must not wait in a buffer.
  // The engine member is built before this body, so it is up by now.
  ScoresFile() { zv::LogManager::getInstance().setFlush(true); }
  ZorvanEngine engine;
};

TEST_F(ScoresFile, ANewFileHoldsItsHeaderAndTheGame) {
  // The seed is the largest 64-bit unsigned value, which would come out wrong if it passed through
  // a signed or narrower type.
  ASSERT_TRUE(addScore(SCORES_FILE, game(10, 123, 8, 18446744073709551615ULL)));
  EXPECT_EQ(readFile(SCORES_FILE),
            std::string(HEADER) + "2027-01-04 10 123 8 18446744073709551615\n");
  // Nothing of the writing is left beside it but the lock file.
  EXPECT_FALSE(std::filesystem::exists(std::string(SCORES_FILE) + ".new"));
}

TEST_F(ScoresFile, GamesAreAddedInTheOrderPlayed) {
  writeFile(SCORES_FILE, std::string(HEADER) + "2026-12-31 3 40 2 5\n");
  ASSERT_TRUE(addScore(SCORES_FILE, game(1, 9, 1, 6)));
  ASSERT_TRUE(addScore(SCORES_FILE, game(12, 300, 9, 7)));
  std::vector<Score> games;
  ASSERT_TRUE(readScores(SCORES_FILE, games));
  ASSERT_EQ(games.size(), 3u);
  EXPECT_EQ(games[0].date, "2026-12-31");
  EXPECT_EQ(games[0].wavesHeld, 3);
  EXPECT_EQ(games[0].enemiesDestroyed, 40);
  EXPECT_EQ(games[0].towersBuilt, 2);
  EXPECT_EQ(games[0].seed, 5u);
  EXPECT_EQ(games[1].seed, 6u);
  EXPECT_EQ(games[2].wavesHeld, 12);
}

TEST_F(ScoresFile, NoFileIsNoGamesAndNoComplaint) {
  // Starts with one game in the list, so that finding it empty proves readScores clears what the
  // caller passed in.
  std::vector<Score> games{game(1, 1, 1)};
  EXPECT_TRUE(readScores(SCORES_FILE, games));
  EXPECT_TRUE(games.empty());
  EXPECT_FALSE(logHas("Scores file"));
}

struct DamageCase {
  const char *name;
  std::string text;
};

// GoogleTest finds this by the argument's namespace, so it must stay beside DamageCase; a failure
// then names the case.
void PrintTo(const DamageCase &c, std::ostream *os) {
  *os << c.name;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from ScoresFile.
class DamagedScores : public ScoresFile, public ::testing::WithParamInterface<DamageCase> {};

// A damaged file yields no games at all, even if its header is good, and is renamed with its bytes
// unchanged. The name is then free, which is what lets the next addScore begin a new file.
TEST_P(DamagedScores, AreKeptAsideAndANewFileBegun) {
  const std::string text = GetParam().text;
  writeFile(SCORES_FILE, text);
  std::vector<Score> games;
  EXPECT_FALSE(readScores(SCORES_FILE, games));
  EXPECT_TRUE(games.empty());
  EXPECT_FALSE(std::filesystem::exists(SCORES_FILE));
  EXPECT_EQ(readFile("zorvan-scores.txt.damaged"), text);
  EXPECT_TRUE(logHas("Warn  Scores file zorvan-scores.txt is damaged; it is kept as "
                     "zorvan-scores.txt.damaged and a new one begun"));

  // The next game starts the file afresh; a second damaged file takes the next name.
  ASSERT_TRUE(addScore(SCORES_FILE, game(2, 20, 1)));
  EXPECT_EQ(readFile(SCORES_FILE), std::string(HEADER) + "2027-01-04 2 20 1 7\n");
  // The same damage again, with the first kept copy still there: it must go to "-2" and leave the
  // earlier copy alone.
  writeFile(SCORES_FILE, text);
  EXPECT_FALSE(readScores(SCORES_FILE, games));
  EXPECT_EQ(readFile("zorvan-scores.txt.damaged-2"), text);
  EXPECT_EQ(readFile("zorvan-scores.txt.damaged"), text);
}

// An empty file counts as damaged, while a missing one does not. "NoHeader" holds a well-formed
// game line, so the header alone decides it. "TooLarge" has 99999999999 enemies, past the
// 2147483647 of a 32-bit int. "Binary" gives its length, 4, because a string built from the
// literal alone would stop at its leading zero byte.
INSTANTIATE_TEST_SUITE_P(
    Scores, DamagedScores,
    ::testing::Values(DamageCase{"Empty", ""}, DamageCase{"NoHeader", "2027-01-04 1 2 3 4\n"},
                      DamageCase{"HalfALine", std::string(HEADER) + "2027-01-04 1 2"},
                      DamageCase{"AFieldTooFew", std::string(HEADER) + "2027-01-04 1 2 3\n"},
                      DamageCase{"AFieldTooMany", std::string(HEADER) + "2027-01-04 1 2 3 4 5\n"},
                      DamageCase{"NotANumber", std::string(HEADER) + "2027-01-04 1 x 3 4\n"},
                      DamageCase{"Negative", std::string(HEADER) + "2027-01-04 -1 2 3 4\n"},
                      DamageCase{"NoDate", std::string(HEADER) + "yesterday 1 2 3 4\n"},
                      DamageCase{"TooLarge",
                                 std::string(HEADER) + "2027-01-04 1 99999999999 3 4\n"},
                      DamageCase{"Binary", std::string("\0\x01\xff\n", 4)}),
    kit::ByName());

TEST_F(ScoresFile, ADirectoryInItsPlaceIsKeptAside) {
  std::filesystem::create_directory(SCORES_FILE);
  std::vector<Score> games;
  EXPECT_FALSE(readScores(SCORES_FILE, games));
  EXPECT_TRUE(std::filesystem::is_directory("zorvan-scores.txt.damaged"));
  EXPECT_TRUE(logHas("Warn  Scores file zorvan-scores.txt is no regular file; it is kept as "
                     "zorvan-scores.txt.damaged and a new one begun"));
  // With the directory moved away, the name is free for an ordinary file.
  EXPECT_TRUE(addScore(SCORES_FILE, game(1, 1, 1)));
}

#ifndef _WIN32
TEST_F(ScoresFile, AFileThatCannotBeReadIsKeptAside) {
  // Permission bits do not stop the superuser from reading, so the failure this test needs would
  // not happen.
  if (geteuid() == 0)
    GTEST_SKIP() << "every file can be read by the superuser";
  writeFile(SCORES_FILE, std::string(HEADER));
  // Mode 0 blocks opening the file but not renaming it, since a rename needs rights on the
  // directory instead.
  chmod(SCORES_FILE, 0);
  std::vector<Score> games;
  EXPECT_FALSE(readScores(SCORES_FILE, games));
  EXPECT_TRUE(logHas("Warn  Scores file zorvan-scores.txt cannot be read (Permission denied); it "
                     "is kept as zorvan-scores.txt.damaged and a new one begun"));
  EXPECT_TRUE(std::filesystem::exists("zorvan-scores.txt.damaged"));
}
#endif

// The new file cannot be made (a directory stands in its way, which stops the superuser
// too): the old file stays as it was, and the log and the terminal say so once.
TEST_F(ScoresFile, AFileThatCannotBeWrittenIsSaidOnceAndChangesNothing) {
  const std::string before = std::string(HEADER) + "2026-12-31 3 40 2 5\n";
  writeFile(SCORES_FILE, before);
  std::filesystem::create_directory(std::string(SCORES_FILE) + ".new");
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(addScore(SCORES_FILE, game(1, 1, 1)));
  const std::string told = ::testing::internal::GetCapturedStderr();
  // rfind with position 0 returns 0 only when the text begins with the prefix. The prefix stops at
  // the bracket, leaving the system's reason open.
  EXPECT_EQ(told.rfind("zorvan: the scores file zorvan-scores.txt cannot be written (", 0), 0u)
      << told;
  EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1);
  int logged = 0;
  for (const std::string &line : readLogMessages())
    logged += line.rfind("Warn  Scores file zorvan-scores.txt cannot be written (", 0) == 0;
  EXPECT_EQ(logged, 1);
  EXPECT_EQ(readFile(SCORES_FILE), before);
}

#ifndef _WIN32
// Two games that end at once: each adds its games under the lock, to the file as the
// other left it, so every line of both is there and the file is whole.
TEST_F(ScoresFile, TwoGamesEndingAtOnceBothKeepTheirLines) {
  const int each = 40;
  std::vector<pid_t> children;
  for (int player = 1; player <= 2; ++player) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // addScore stands left of && below, so a failed write does not cut the loop short; one
      // failure still makes the child exit with 1.
      bool all = true;
      for (int i = 0; i < each; ++i)
        all = addScore(SCORES_FILE, game(player, i, 0, static_cast<std::uint64_t>(player))) && all;
      // _exit skips destructors and exit handlers, so the child does not tear down the engine it
      // copied from the parent or go on running tests.
      _exit(all ? 0 : 1);
    }
    children.push_back(child);
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  std::vector<Score> games;
  ASSERT_TRUE(readScores(SCORES_FILE, games));
  // Two players with 40 games each make 80 lines; a write that overwrote the other's work would
  // leave fewer.
  ASSERT_EQ(games.size(), 2u * each);
  // Each player's games in the order that player played them.
  int next[3] = {0, 0, 0};
  for (const Score &score : games) {
    // Asserted before the seed is used as an index into next, where slot 0 stays unused. The two
    // players' lines may interleave in any way, but each player's enemy counts must run 0, 1, 2
    // and so on.
    ASSERT_TRUE(score.seed == 1 || score.seed == 2);
    EXPECT_EQ(score.enemiesDestroyed, next[score.seed]++);
  }
}
#endif

// Covers the leap day of 2000, the last second of 2026 and the first of 2027, and a time past the
// range of a signed 32-bit count.
TEST(ScoresDate, IsTheCalendarDateInUniversalTime) {
  EXPECT_EQ(calendarDate(0), "1970-01-01");
  EXPECT_EQ(calendarDate(951782400), "2000-02-29");
  EXPECT_EQ(calendarDate(1798761599), "2026-12-31");
  EXPECT_EQ(calendarDate(1798761600), "2027-01-01");
  EXPECT_EQ(calendarDate(4102444799), "2099-12-31");
}

// The game's own record of its scores, as the program keeps them in live play.
class ScoresOfAGame : public ::testing::Test {
protected:
  void SetUp() override {
    // The first second of 2027, so a game added by these tests is dated 2027-01-01.
    field.platform().setCalendarSeconds(1798761600);
    // Seven games out of order, two more than the best list holds. Three of them tie on five
    // waves, and two of those also on 90 enemies, so each later rule of the ranking has a tie to
    // settle.
    writeFile(SCORES_FILE, std::string(HEADER) + "2026-12-30 3 40 2 5\n" + "2026-12-31 5 90 4 6\n" +
                               "2026-12-29 5 90 3 9\n" + "2026-12-28 1 12 1 1\n" +
                               "2026-12-27 0 2 1 2\n" + "2026-12-26 7 150 6 3\n" +
                               "2026-12-25 5 91 9 4\n");
    health = new Health();
    health->setLabel("Health");
    // One point left, so the single loss in loseLastHealth ends the game.
    health->setValue(1);
  }
  // The game has reached this wave with this tally.
  void reach(int wave, int destroyed, int built) {
    // This is the wave under way, which is not yet held: reach(9, ...) is kept as 8 waves held.
    getWaveState().wave = wave;
    getTally().enemiesDestroyed = destroyed;
    getTally().towersBuilt = built;
  }
  void loseLastHealth() { kit::world().onEvent(zv::EventView("Health", -1)); }
  std::vector<Score> kept() {
    std::vector<Score> games;
    EXPECT_TRUE(readScores(SCORES_FILE, games));
    return games;
  }

  kit::Field field;
  Health *health = nullptr;
};

// Seven waves lead. Of the three games with five, 91 enemies come before 90, and at 90 the one
// with 3 towers comes before the one with 4. Three waves take the fifth place, and the games with
// 1 and 0 drop out.
TEST_F(ScoresOfAGame, TheBestFiveComeFirstByWavesThenEnemiesThenFewerTowers) {
  openScores(true);
  const std::vector<Score> best = bestScores();
  std::vector<std::string> dates;
  dates.reserve(best.size());
  for (const Score &score : best)
    dates.push_back(score.date);
  EXPECT_EQ(dates, (std::vector<std::string>{"2026-12-26", "2026-12-25", "2026-12-29", "2026-12-31",
                                             "2026-12-30"}));
}

TEST_F(ScoresOfAGame, ANewBestIsSaidUnderGameOverAndKept) {
  openScores(true);
  reach(9, 200, 7); // eight waves held
  loseLastHealth();
  // Said in the Game Over frame, under the summary.
  EXPECT_EQ(summaryLines(), (std::vector<std::string>{summaryLine(), "Your best game yet!"}));
  addThisGame();
  const std::vector<Score> games = kept();
  ASSERT_EQ(games.size(), 8u);
  EXPECT_EQ(games.back().date, "2027-01-01");
  EXPECT_EQ(games.back().wavesHeld, 8);
  EXPECT_EQ(games.back().enemiesDestroyed, 200);
  EXPECT_EQ(games.back().towersBuilt, 7);
  EXPECT_EQ(games.back().seed, zv::GameManager::getInstance().getRandom().getSeed());
}

TEST_F(ScoresOfAGame, AGameAsGoodAsTheBestIsKeptButNoNewBest) {
  openScores(true);
  // Wave 8 means 7 waves held, so this equals the kept "7 150 6" in all three values. A tie is
  // added to the file but is not announced.
  reach(8, 150, 6); // the same as the best kept
  loseLastHealth();
  EXPECT_EQ(summaryLines(), std::vector<std::string>{summaryLine()});
  addThisGame();
  EXPECT_EQ(kept().size(), 8u);
}

struct EndCase {
  const char *name;
  int wave;
  bool healthGone;
  bool kept;
};

void PrintTo(const EndCase &c, std::ostream *os) {
  *os << c.name;
}

class GameEnds : public ScoresOfAGame, public ::testing::WithParamInterface<EndCase> {};

// Game Over always counts; a game left with Q, or its window closed, once it held a wave.
TEST_P(GameEnds, AreKeptWhenTheGameWasPlayed) {
  const EndCase &c = GetParam();
  openScores(true);
  reach(c.wave, 0, 0);
  if (c.healthGone)
    loseLastHealth();
  addThisGame();
  EXPECT_EQ(kept().size(), c.kept ? 8u : 7u);
}

// Quitting in wave one has held 0 waves and adds nothing, leaving 7 games; quitting in wave two
// has held 1 and makes 8. Losing in wave one counts although it too held none.
INSTANTIATE_TEST_SUITE_P(Scores, GameEnds,
                         ::testing::Values(EndCase{"GameOverInWaveOne", 1, true, true},
                                           EndCase{"QuitInWaveOne", 1, false, false},
                                           EndCase{"QuitOnTheTitle", 0, false, false},
                                           EndCase{"QuitInWaveTwo", 2, false, true}),
                         kit::ByName());

// A replay or a test's script: nothing is read, said or kept.
TEST_F(ScoresOfAGame, GamesThatAreNotLivePlayKeepNothing) {
  openScores(false);
  EXPECT_TRUE(bestScores().empty());
  // Nineteen waves held would beat the best kept, 7, so the silence below comes from
  // openScores(false) and not from the result.
  reach(20, 999, 1);
  loseLastHealth();
  EXPECT_EQ(summaryLines(), std::vector<std::string>{summaryLine()});
  addThisGame();
  EXPECT_EQ(kept().size(), 7u);
}

// The whole program with the test kit's scripted input, as a replay is played: it
// plays to Game Over and leaves no scores file.
TEST(ScoresOfTheProgram, AScriptedGameAddsNothing) {
  ZorvanEngine::Options options;
  options.startUp = false;
  ZorvanEngine engine(options);
  engine.input().setScript([&](int pass) {
    if (pass == 2)
      engine.input().queueKeyPress(zv::P);
    // An upper bound on the run: should the game not end by itself, closing the window stops the
    // loop instead of hanging the test.
    if (pass > 20000)
      engine.input().queueClose();
  });
  EXPECT_EQ(zorvanMain(engine.takeSettings()), 0);
  EXPECT_FALSE(std::filesystem::exists(SCORES_FILE));
  // The lock file stays behind after a game is added, so its absence shows that no adding was even
  // tried.
  EXPECT_FALSE(std::filesystem::exists(std::string(SCORES_FILE) + ".lock"));
}

struct ListCase {
  const char *name;
  int games;
  int columns;
  int rows;
  std::vector<std::string> lines;
};

void PrintTo(const ListCase &c, std::ostream *os) {
  *os << c.name;
}

class BestGamesList : public ::testing::TestWithParam<ListCase> {};

TEST_P(BestGamesList, FitsTheRowsUnderThePicture) {
  const ListCase &c = GetParam();
  ZorvanEngine engine;
  std::vector<Score> best;
  // Listed best first, since the view is expected to number the games in the order given. A case
  // takes the first c.games of them, and 0 gives an empty list.
  const Score all[] = {game(12, 345, 9, 1, "2027-01-01"), game(8, 150, 6, 2, "2026-12-26"),
                       game(5, 91, 9, 3, "2026-12-25"), game(5, 90, 3, 4, "2026-12-29"),
                       game(3, 40, 2, 5, "2026-12-30")};
  best.assign(all, all + c.games);
  const BestGamesView view(best);
  EXPECT_EQ(view.shownLines(c.columns, c.rows), c.lines);
}

// Counts are padded to fixed widths so the columns line up, which makes each entry 44 characters
// long.
const std::string E1 = "1. 12 waves 345 enemies  9 towers 2027-01-01";
const std::string E2 = "2.  8 waves 150 enemies  6 towers 2026-12-26";
const std::string E3 = "3.  5 waves  91 enemies  9 towers 2026-12-25";
const std::string E4 = "4.  5 waves  90 enemies  3 towers 2026-12-29";
const std::string E5 = "5.  3 waves  40 enemies  2 towers 2026-12-30";

// Two columns need 44 + 3 + 44 = 91 characters, exactly the width of "TwoColumnsWhenShort"; its 4
// rows hold the heading and three lines, filled downwards, so 4 stands beside 1. At 80 wide there
// is one column, and 3 rows leave room for two games. With 128 columns and 11 rows a single column
// is kept, as it fits. With no games the heading is left out too.
INSTANTIATE_TEST_SUITE_P(
    Scores, BestGamesList,
    ::testing::Values(
        ListCase{"OneColumnWithRoom", 5, 128, 11, {"Your best games", E1, E2, E3, E4, E5}},
        ListCase{"TwoColumnsWhenShort",
                 5,
                 91,
                 4,
                 {"Your best games", E1 + "   " + E4, E2 + "   " + E5, E3}},
        ListCase{"AsManyAsFitWhenNarrow", 5, 80, 3, {"Your best games", E1, E2}},
        ListCase{"NoneYet", 0, 91, 4, {}}, ListCase{"NoRoom", 5, 128, 0, {}}),
    kit::ByName());

// At 1920 x 1080 the list starts on the row under the title's picture.
TEST(BestGamesOnTheTitle, StandUnderThePicture) {
  ZorvanEngine::Options options;
  options.desktopWidth = 1920;
  options.desktopHeight = 1080;
  ZorvanEngine engine(options);
  kit::world().setView(zv::Box(zv::Vector(0, 0), zv::Vector(128, 43)));
  ASSERT_EQ(loadResources(), 0);
  openScores(true);
  new GameStart();
  new BestGamesView({game(12, 345, 9, 1, "2027-01-01")});
  kit::world().draw();
  zv::DisplayManager::getInstance().swapBuffers();
  zv::MemorySurface &screen = engine.surface();
  // The picture stands on half rows (43 rows, centred on 21.5): its bottom edge covers
  // half of row 32, so the list begins on row 33.
  EXPECT_NE(screen.row(31).find("|___"), std::string::npos) << screen.row(31);
  EXPECT_EQ(screen.row(32).find_first_not_of(' '), std::string::npos) << screen.row(32);
  EXPECT_NE(screen.row(33).find("Your best games"), std::string::npos) << screen.row(33);
  EXPECT_NE(screen.row(34).find(E1), std::string::npos) << screen.row(34);

  // A replay's title shows none.
  openScores(false);
  // The same BestGamesView is still in the world, so it must ask whether this is live play when it
  // draws, not just when it is made.
  kit::world().draw();
  zv::DisplayManager::getInstance().swapBuffers();
  EXPECT_EQ(screen.row(33).find_first_not_of(' '), std::string::npos) << screen.row(33);
}

} // namespace

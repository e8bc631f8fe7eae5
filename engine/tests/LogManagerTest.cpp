// The log: one "hh:mm:ss: message" line per call, the characters written as the result,
// nothing without an open file, flushing on request, and a fresh file at every start.

#include <zv/LogManager.h>
#include <zv/Platform.h>
#include <zv/headless/ManualPlatform.h>

#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

using namespace zv;

namespace {

long long at(int hours, int minutes, int seconds) {
  return ((hours * 60LL + minutes) * 60 + seconds) * 1000;
}

// A log in a directory of its own, stamped by a clock the test sets.
class LogManagerTest : public ::testing::Test {
protected:
  void SetUp() override { Platform::install(&clock); }
  void TearDown() override {
    LogManager::getInstance().shutDown();
    Platform::install(nullptr);
  }

  LogManager &log() { return LogManager::getInstance(); }

  ScratchDir scratch;
  ManualPlatform clock;
};

TEST_F(LogManagerTest, EachLineIsTheTimeStampAColonABlankAndTheMessage) {
  struct Case {
    long long time;
    std::string message;
    std::string line;
  };
  const std::vector<Case> cases = {
      {at(0, 0, 0), "INFO  midnight", "00:00:00: INFO  midnight\n"},
      {at(7, 5, 9), "WARN  leading zeros", "07:05:09: WARN  leading zeros\n"},
      {at(13, 30, 0), "Error  afternoon", "13:30:00: Error  afternoon\n"},
      {at(23, 59, 59), "", "23:59:59: \n"},
  };
  ASSERT_EQ(log().startUp(), 0);
  log().setFlush(true);
  std::string expected;
  long long now = 0;
  for (const Case &c : cases) {
    clock.advance(c.time - now);
    now = c.time;
    EXPECT_EQ(log().writeLog("%s", c.message.c_str()), static_cast<int>(c.line.size())) << c.line;
    expected += c.line;
  }
  EXPECT_EQ(readLogFile(), expected);
}

TEST_F(LogManagerTest, TheMessageIsFormattedPrintfStyle) {
  ASSERT_EQ(log().startUp(), 0);
  clock.advance(at(9, 8, 7));
  const std::string line = "09:08:07: WARN  Game loop took 41 milliseconds, 2 left\n";
  EXPECT_EQ(log().writeLog("WARN  Game loop took %lu milliseconds, %d %s", 41UL, 2, "left"),
            static_cast<int>(line.size()));
  log().shutDown();
  EXPECT_EQ(readLogFile(), line);
}

TEST_F(LogManagerTest, TwoLinesInTheSameSecondStayTwoLines) {
  ASSERT_EQ(log().startUp(), 0);
  clock.advance(at(10, 0, 1));
  log().writeLog("first");
  clock.advance(999);
  log().writeLog("second");
  log().shutDown();
  EXPECT_EQ(readLogFile(), "10:00:01: first\n10:00:01: second\n");
}

TEST_F(LogManagerTest, AMessageWithItsOwnNewlineGetsOnlyOneMore) {
  ASSERT_EQ(log().startUp(), 0);
  EXPECT_EQ(log().writeLog("one\ntwo"), 18);
  log().shutDown();
  EXPECT_EQ(readLogFile(), "00:00:00: one\ntwo\n");
}

TEST_F(LogManagerTest, WithoutTheTimeOfDayTheLineStartsWithTimeErrorAndNoSeparator) {
  ASSERT_EQ(log().startUp(), 0);
  clock.setTimeOfDayAvailable(false);
  const std::string line = "**time error**INFO  no clock\n";
  EXPECT_EQ(log().writeLog("INFO  no clock"), static_cast<int>(line.size()));
  clock.setTimeOfDayAvailable(true);
  log().writeLog("back");
  log().shutDown();
  EXPECT_EQ(readLogFile(), line + "00:00:00: back\n");
}

TEST_F(LogManagerTest, WithNoOpenFileNothingIsWrittenAndZeroReturned) {
  // Never started: there is no file at all.
  EXPECT_EQ(log().writeLog("INFO  too early"), 0);
  EXPECT_FALSE(std::filesystem::exists(LOGFILE_NAME));

  ASSERT_EQ(log().startUp(), 0);
  log().writeLog("kept");
  log().shutDown();
  EXPECT_EQ(log().writeLog("INFO  too late"), 0);
  EXPECT_EQ(readLogFile(), "00:00:00: kept\n");
}

TEST_F(LogManagerTest, AFileThatCannotBeOpenedFailsTheStartAndTakesNoLines) {
  std::filesystem::create_directory(LOGFILE_NAME);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(log().startUp(), -1);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(log().isStarted());
  EXPECT_EQ(log().writeLog("INFO  nowhere"), 0);
  // Nothing else can say why the game ends: one line on standard error says what and where.
  EXPECT_EQ(said, "Could not open the log file zorvan.log for writing in " + scratch.path() +
                      ": Is a directory\n");
}

TEST_F(LogManagerTest, OnceFlushingIsOnEachLineIsOnDiskWhenTheCallReturns) {
  ASSERT_EQ(log().startUp(), 0);
  log().writeLog("before");
  log().setFlush(true);
  log().writeLog("Started Up!");
  // Read while the file is still open.
  EXPECT_EQ(readLogFile(), "00:00:00: before\n00:00:00: Started Up!\n");
  clock.advance(at(0, 0, 2));
  log().writeLog("later");
  EXPECT_EQ(readLogMessages(), (std::vector<std::string>{"before", "Started Up!", "later"}));
}

TEST_F(LogManagerTest, ShuttingDownTwiceIsHarmlessAndTheLogCanStartAgain) {
  ASSERT_EQ(log().startUp(), 0);
  EXPECT_TRUE(log().isStarted());
  log().writeLog("first run");
  log().shutDown();
  log().shutDown();
  EXPECT_FALSE(log().isStarted());
  EXPECT_EQ(readLogFile(), "00:00:00: first run\n");

  ASSERT_EQ(log().startUp(), 0);
  log().writeLog("second run");
  log().shutDown();
  EXPECT_EQ(readLogFile(), "00:00:00: second run\n");
}

TEST_F(LogManagerTest, StartingTruncatesAnOlderLog) {
  scratch.writeFile(LOGFILE_NAME, "12:00:00: an old game\n12:00:01: with two lines\n");
  ASSERT_EQ(log().startUp(), 0);
  log().setFlush(true);
  EXPECT_EQ(readLogFile(), "");
  log().writeLog("new game");
  EXPECT_EQ(readLogFile(), "00:00:00: new game\n");
}

// A pipe in the log's place would hold the start for ever (and kill the game once its
// reader went away), a device would swallow every line: both fail the start at once.
TEST_F(LogManagerTest, ALogThatIsNotARegularFileFailsTheStartAtOnce) {
  const struct {
    const char *name;
    void (*make)();
  } cases[] = {
      {"a named pipe", [] { ASSERT_EQ(mkfifo(LOGFILE_NAME, 0600), 0); }},
      {"a link to a device", [] { std::filesystem::create_symlink("/dev/full", LOGFILE_NAME); }},
      {"a socket",
       [] {
         const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         std::strcpy(address.sun_path, LOGFILE_NAME);
         ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
         close(listener);
       }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(LOGFILE_NAME);
    c.make();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(log().startUp(), -1);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Could not open the log file zorvan.log for writing in " + scratch.path() +
                  ": not a regular file\n");
    EXPECT_FALSE(log().isStarted());
  }
}

// A file system that fills up (here a limit on the file's size) stops the log: standard
// error says so once, and every later line is dropped without another word.
class LogManagerFullDiskTest : public LogManagerTest {
protected:
  void SetUp() override {
    LogManagerTest::SetUp();
    getrlimit(RLIMIT_FSIZE, &previousLimit);
    previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  }
  void TearDown() override {
    LogManagerTest::TearDown();
    setrlimit(RLIMIT_FSIZE, &previousLimit);
    std::signal(SIGXFSZ, previousHandler);
  }
  void limitFileSize(rlim_t bytes) {
    rlimit limit = previousLimit;
    limit.rlim_cur = bytes;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  }
  std::string stopped() const {
    return "The log file zorvan.log in " + scratch.path() +
           " is no longer being written: File too large\n";
  }

  // The limit holds for every file the test writes, the captured standard error included:
  // room for that, and less than one long line.
  const std::string longLine = std::string(300, 'x');
  rlimit previousLimit{};
  void (*previousHandler)(int) = SIG_DFL;
};

TEST_F(LogManagerFullDiskTest, AFlushedLineThatCannotBeWrittenStopsTheLogOnce) {
  ASSERT_EQ(log().startUp(), 0);
  log().setFlush(true);
  limitFileSize(200);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(log().writeLog("Started Up!"), 22);
  EXPECT_EQ(log().writeLog("%s", longLine.c_str()), 0);
  EXPECT_EQ(log().writeLog("and another"), 0);
  log().shutDown();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), stopped());
  EXPECT_EQ(readLogFile().substr(0, 22), "00:00:00: Started Up!\n");
}

// Without flushing, lines wait in the file's buffer; the write that empties a full buffer
// fails, and the log stops there, saying so at once rather than at shut-down.
TEST_F(LogManagerFullDiskTest, AnUnflushedWriteThatFailsStopsTheLogAtOnce) {
  ASSERT_EQ(log().startUp(), 0);
  limitFileSize(200);
  ::testing::internal::CaptureStderr();
  const int most = 1000; // 300 kB of lines, far more than any buffer holds
  int written = 0;
  while (written < most && log().writeLog("%s", longLine.c_str()) != 0)
    ++written;
  EXPECT_LT(written, most);
  EXPECT_EQ(log().writeLog("and another"), 0);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), stopped());
  log().shutDown();
}

TEST_F(LogManagerFullDiskTest, BufferedLinesThatCannotBeWrittenAreReportedAtShutDown) {
  ASSERT_EQ(log().startUp(), 0);
  limitFileSize(200);
  ::testing::internal::CaptureStderr();
  log().writeLog("%s", longLine.c_str());
  log().shutDown();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), stopped());
}

} // namespace

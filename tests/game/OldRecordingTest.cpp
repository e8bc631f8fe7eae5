// Games recorded before the view kept the road in sight replay, under the screen rules
// they were played with, to the final state they were played to; under today's rules
// their presses land elsewhere. One played in a window of 1366 x 768 (towers built at the
// top of the screen and beside the HUD, the view scrolled, C, M), and the recordings of
// the fuzzer's corpus, each with the digest the game of that time printed for it.

#include "GameTestKit.h"

#include "FreshProcess.h"

#include "Options.h"
#include "ScreenRules.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

struct Recorded {
  const char *name;
  const char *file;
  const char *played; // the digest line the game printed for it then
};

const Recorded RECORDINGS[] = {
    {"PlayedAt1366x768", "tests/game/data/played-before-the-view-followed.zvrec",
     "digest: wave 3, health 10, money 50, towers 2, enemies 18, objects 62, "
     "positions e44333072cd7c8d0"},
    {"WindowGame", "fuzz/corpus/recording/window-game.zvrec",
     "digest: wave 2, health 10, money 0, towers 1, enemies 9, objects 49, "
     "positions a2d0d9ac7b066fa9"},
    {"HandWritten", "fuzz/corpus/recording/hand-written.zvrec",
     "digest: wave 1, health 10, money 120, towers 1, enemies 3, objects 44, "
     "positions e2db7e66bb3a1a43"},
    {"EveryEventWithCrLf", "fuzz/corpus/recording/crlf-every-event.zvrec",
     "digest: wave 1, health 10, money 200, towers 0, enemies 0, objects 37, "
     "positions f0f296c8cedf96fc"},
};

// The digest line of a headless replay of the file (of the source tree, or of the scratch
// directory when relabelled gives the engine version to put in its header instead).
std::string replayedDigest(const char *recording, const std::string &relabelled = "") {
  ZorvanEngine engine(ZorvanEngine::Options{960, 600, true, false});
  std::string file = sourcePath(recording);
  if (!relabelled.empty()) {
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t line = text.find("engine ");
    text.replace(line, text.find('\n', line) - line, "engine " + relabelled);
    std::ofstream("relabelled.zvrec", std::ios::binary) << text;
    file = "relabelled.zvrec";
  }
  const char *args[] = {"zorvan", "--replay", file.c_str(), "--headless"};
  ::testing::internal::CaptureStdout();
  const int code = zorvanProgram(4, args);
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(code, 0);
  return out.substr(0, out.find('\n'));
}

class OldRecording : public ::testing::TestWithParam<Recorded> {};

// In a process of its own, as the game replays it: the digest counts the objects' ids.
// The replay takes the rules from the version the recording names.
TEST_P(OldRecording, ReplaysAsPlayedUnderItsOwnScreenRules) {
  inFreshProcess([] { EXPECT_EQ(replayedDigest(GetParam().file), GetParam().played); });
}

INSTANTIATE_TEST_SUITE_P(BeforeTheViewFollowed, OldRecording, ::testing::ValuesIn(RECORDINGS),
                         kit::ByName());

// Played live today: at double speed to Game Over, which came in the second step of the
// recording's last pass, so the replay plays that pass's every step too.
const Recorded TODAYS[] = {
    {"DoubleSpeedToGameOver", "tests/game/data/double-speed-game-over.zvrec",
     "digest: wave 5, health 0, money 120, towers 1, enemies 38, objects 84, "
     "positions f83de2604698a8fe"},
};

INSTANTIATE_TEST_SUITE_P(PlayedToday, OldRecording, ::testing::ValuesIn(TODAYS), kit::ByName());

// The same input named as today's plays another game: its presses land elsewhere.
TEST(OldRecordingToday, PressesLandElsewhereUnderTodaysScreenRules) {
  inFreshProcess([] {
    EXPECT_NE(replayedDigest(RECORDINGS[0].file, SCREEN_RULES_SINCE), RECORDINGS[0].played);
  });
}

} // namespace

// The program's command line: play, record, replay in a window or headless, and every
// combination that makes no sense refused with its reason.

#include "Options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Checks how command lines turn into Options or a refusal, and how the whole program answers some
// of them. Most tests run argument lists through parse, which returns the verdict, the options and
// the error text together as a Parsed; the last ones call zorvanProgram with a full argument array
// and look at its exit code and, for some, at what it prints. Each parse starts from fresh Options
// and an empty error, so no case depends on the one before it.
struct Parsed {
  bool ok;
  Options options;
  std::string error;
};

// The count handed on includes the program's name, so {"--help"} becomes two words. Unlike the
// array main receives, this one has no null pointer after its last word: parseOptions has to stop
// by the count.
Parsed parse(std::vector<const char *> args) {
  args.insert(args.begin(), "zorvan");
  Parsed parsed{false, {}, {}};
  parsed.ok =
      parseOptions(static_cast<int>(args.size()), args.data(), parsed.options, parsed.error);
  return parsed;
}

} // namespace

TEST(Options, ReadsWhatToDo) {
  const struct {
    std::vector<const char *> args;
    bool help;
    std::string record;
    std::string replay;
    bool headless;
  } cases[] = {
      {{}, false, "", "", false},
      {{"--help"}, true, "", "", false},
      {{"-h"}, true, "", "", false},
      {{"--record", "my.zvrec"}, false, "my.zvrec", "", false},
      {{"--replay", "my.zvrec"}, false, "", "my.zvrec", false},
      {{"--replay", "my.zvrec", "--headless"}, false, "", "my.zvrec", true},
      {{"--headless", "--replay", "--weird name"}, false, "", "--weird name", true},
  };
  // The last row shows that the options may come in either order, and that the word after
  // '--replay' is the file even when it starts with dashes.
  for (const auto &c : cases) {
    const Parsed parsed = parse(c.args);
    // A refused row ends the test here, since its options would tell nothing.
    ASSERT_TRUE(parsed.ok) << parsed.error;
    EXPECT_EQ(parsed.options.help, c.help);
    EXPECT_EQ(parsed.options.recordFile, c.record);
    EXPECT_EQ(parsed.options.replayFile, c.replay);
    EXPECT_EQ(parsed.options.headless, c.headless);
  }
}

TEST(Options, RefusesWhatMakesNoSense) {
  const struct {
    std::vector<const char *> args;
    std::string error;
  } cases[] = {
      {{"--play"}, "unknown option '--play'"},
      {{"my.zvrec"}, "unknown option 'my.zvrec'"},
      {{"--record"}, "'--record' needs a file"},
      {{"--replay", ""}, "'--replay' needs a file"},
      {{"--replay", "a", "--replay", "b"}, "'--replay' given twice"},
      {{"--record", "a", "--replay", "b"}, "'--record' and '--replay' do not go together"},
      {{"--headless"}, "'--headless' goes with '--replay FILE' only"},
      {{"--record", "a", "--headless"}, "'--headless' goes with '--replay FILE' only"},
      {{"--replay", "a", "--frame-text", "f.txt"},
       "'--frame-text' goes with '--replay FILE --headless' only"},
      {{"--replay", "a", "--headless", "--frame-text"}, "'--frame-text' needs a file"},
      {{"--replay", "a", "--headless", "--frame-text", ""}, "'--frame-text' needs a file"},
      {{"--replay", "a", "--frame-colours", "c.txt"},
       "'--frame-colours' goes with '--replay FILE --headless' only"},
      {{"--replay", "a", "--headless", "--frame-colours"}, "'--frame-colours' needs a file"},
      {{"--stop-at", "5"}, "'--stop-at' goes with '--replay FILE' only"},
      {{"--replay", "a", "--stop-at"}, "'--stop-at' needs a pass"},
      {{"--replay", "a", "--stop-at", "0"},
       "'--stop-at' takes a pass from 1 to 100000000, not '0'"},
      {{"--replay", "a", "--stop-at", "100000001"},
       "'--stop-at' takes a pass from 1 to 100000000, not '100000001'"},
      {{"--replay", "a", "--stop-at", "12x"},
       "'--stop-at' takes a pass from 1 to 100000000, not '12x'"},
      {{"--replay", "a", "--stop-at", ""}, "'--stop-at' takes a pass from 1 to 100000000, not ''"},
      {{"--cell-scale"}, "'--cell-scale' needs a scale"},
      {{"--cell-scale", "2", "--cell-scale", "2"}, "'--cell-scale' given twice"},
      {{"--replay", "a", "--cell-scale", "2"},
       "'--cell-scale' does not go with '--replay': a replay has the cells of its recording"},
  };
  // The texts are compared whole, so rewording a message means changing its row too. The stop's
  // rows sit just outside both ends of its range, 0 and 100000001.
  for (const auto &c : cases) {
    const Parsed parsed = parse(c.args);
    EXPECT_FALSE(parsed.ok);
    EXPECT_EQ(parsed.error, c.error);
  }
}

// A scale is a plain decimal number from 1 to 4; anything else is named in the refusal.
TEST(Options, ReadsTheCellScale) {
  EXPECT_FALSE(parse({}).options.cellScale);
  const struct {
    const char *word;
    double scale;
  } taken[] = {{"1", 1}, {"1.5", 1.5}, {"2", 2}, {"2.25", 2.25}, {"4", 4}, {"4.0", 4}};
  // '--record' goes with a scale, while '--replay' refuses one. Each scale here is exact in
  // binary, so plain equality is enough.
  for (const auto &c : taken) {
    const Parsed parsed = parse({"--record", "a.zvrec", "--cell-scale", c.word});
    ASSERT_TRUE(parsed.ok) << c.word << ": " << parsed.error;
    EXPECT_EQ(parsed.options.cellScale, c.scale) << c.word;
  }
  // A check of the value alone would not do: strtod reads "1e0", " 2" and "0x2" as numbers within
  // 1 to 4, so the spelling has to be refused.
  for (const char *word :
       {"0", "0.99", "4.01", "-2", "", "x", "2x", "1,5", "nan", "inf", "1e0", " 2", "0x2"}) {
    const Parsed parsed = parse({"--cell-scale", word});
    EXPECT_FALSE(parsed.ok) << word;
    EXPECT_EQ(parsed.error, std::string("'--cell-scale' takes a number from 1 to 4 (such as "
                                        "1.5), not '") +
                                word + "'");
  }
}

TEST(Options, ReadsTheFrameTextTheStopAndTheVersion) {
  const Parsed parsed =
      parse({"--replay", "a.zvrec", "--headless", "--frame-text", "frame.txt", "--stop-at", "300"});
  ASSERT_TRUE(parsed.ok) << parsed.error;
  EXPECT_EQ(parsed.options.frameTextFile, "frame.txt");
  EXPECT_EQ(parsed.options.stopAt, 300);
  // A stop needs no '--headless', and the top of its range is itself allowed.
  const Parsed window = parse({"--replay", "a.zvrec", "--stop-at", "100000000"});
  ASSERT_TRUE(window.ok) << window.error;
  EXPECT_EQ(window.options.stopAt, 100000000);
  EXPECT_TRUE(parse({"--version"}).options.version);
}

// --version answers as the installed launcher does; --help names every key of the game.
TEST(Options, TellsTheVersionAndEveryKey) {
  const char *version[] = {"zorvan", "--version"};
  // GoogleTest holds one capture of stdout at a time, so this one must be fetched before the next
  // begins.
  testing::internal::CaptureStdout();
  EXPECT_EQ(zorvanProgram(2, version), 0);
  const std::string told = testing::internal::GetCapturedStdout();
  // "zorvan 1.2.3": the name, a blank, three numbers between dots, a line end.
  const std::string number = told.substr(7, told.size() - 8);
  EXPECT_EQ(told.substr(0, 7), "zorvan ");
  EXPECT_EQ(told.back(), '\n');
  EXPECT_EQ(number.find_first_not_of("0123456789."), std::string::npos) << told;
  EXPECT_EQ(std::count(number.begin(), number.end(), '.'), 2) << told;

  const char *help[] = {"zorvan", "--help"};
  testing::internal::CaptureStdout();
  EXPECT_EQ(zorvanProgram(2, help), 0);
  const std::string usage = testing::internal::GetCapturedStdout();
  // Only the part from the heading on is searched, so a key named among the options does not
  // count. Without the heading, substr throws and the test fails.
  const std::string keys = usage.substr(usage.find("\nKeys:\n"));
  // A key must open its line after two blanks and be followed by another, so a "P" inside a word
  // is no match.
  for (const char *key :
       {"P", "Q", "1 2 3", "left button", "right button, Esc", "A D W S", "C", "Space", "F", "M"})
    EXPECT_NE(keys.find(std::string("\n  ") + key + " "), std::string::npos) << key;
}

TEST(Options, BadOptionsAndARefusedRecordingEndWithCodeTwo) {
  const char *bad[] = {"zorvan", "--bogus"};
  EXPECT_EQ(zorvanProgram(2, bad), 2);
  // These options parse; the run fails later, at the recording, so no file of this name may stand
  // in the working directory.
  const char *missing[] = {"zorvan", "--replay", "no-such-recording.zvrec", "--headless"};
  EXPECT_EQ(zorvanProgram(4, missing), 2);
  const char *help[] = {"zorvan", "--help"};
  EXPECT_EQ(zorvanProgram(2, help), 0);
}

// The program's command line: play, record, replay in a window or headless, and every
// combination that makes no sense refused with its reason.

#include "Options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Parsed {
  bool ok;
  Options options;
  std::string error;
};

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
  for (const auto &c : cases) {
    const Parsed parsed = parse(c.args);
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
  };
  for (const auto &c : cases) {
    const Parsed parsed = parse(c.args);
    EXPECT_FALSE(parsed.ok);
    EXPECT_EQ(parsed.error, c.error);
  }
}

TEST(Options, BadOptionsAndARefusedRecordingEndWithCodeTwo) {
  const char *bad[] = {"zorvan", "--bogus"};
  EXPECT_EQ(zorvanProgram(2, bad), 2);
  const char *missing[] = {"zorvan", "--replay", "no-such-recording.zvrec", "--headless"};
  EXPECT_EQ(zorvanProgram(4, missing), 2);
  const char *help[] = {"zorvan", "--help"};
  EXPECT_EQ(zorvanProgram(2, help), 0);
}

// Reading sprite files: every fault a hand-drawn file can have, with the exact log lines
// the game writes about it, and the sprite that a good file gives.

#include "SpriteFile.h"
#include <zv/Frame.h>
#include <zv/LogManager.h>
#include <zv/Sprite.h>

#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using namespace zv;

namespace {

// The messages below spell this label out, so a change here has to be made in them too.
const char LABEL[] = "ship";
// A relative name: the file is written into and read from the scratch directory.
const char FILE_NAME[] = "ship-spr.txt";

const std::string FRAMES_MESSAGE =
    "Error  ResourceManager::loadSprite() could not read the number of frames for sprite: ship";
const std::string WIDTH_MESSAGE =
    "Error  ResourceManager::loadSprite() could not read the width for sprite: ship";
const std::string HEIGHT_MESSAGE =
    "Error  ResourceManager::loadSprite() could not read the height for sprite: ship";
const std::string COLOR_MESSAGE =
    "Error  ResourceManager::loadSprite() could not read the color for sprite: ship";
// Frames count from 1 in the log, while getFrame() counts from 0.
const std::string FRAME_1_MESSAGE =
    "Error  ResourceManager::loadSprite Could not load frame number 1 of sprite ship";

// The header of a one-frame sprite of 1 x 1 character.
const std::string HEADER_1X1 = "frames 1\nwidth 1\nheight 1\ncolor red\n";

// Turns every LF into CR LF.
std::string withCrLf(const std::string &text) {
  std::string out;
  // A CR already in the text stays, so text that has CR LF would come out with CR CR LF. Pass it
  // LF text only.
  for (char c : text) {
    if (c == '\n')
      out += '\r';
    out += c;
  }
  return out;
}

// The scratch directory is a member, so it exists before SetUp() opens the log and goes only after
// TearDown() has closed it. Tests that call readSpriteFile() directly write to the log opened in
// SetUp(), while load() starts one of its own for each file.
class SpriteFileTest : public ::testing::Test {
protected:
  void SetUp() override { LogManager::getInstance().startUp(); }
  void TearDown() override { LogManager::getInstance().shutDown(); }

  // Writes the file, reads it as a sprite and hands back the log it left.
  std::unique_ptr<Sprite> load(const std::string &contents, std::vector<std::string> &log) {
    scratch.writeFile(FILE_NAME, contents);
    // Started again for each file, because one test loads many of them and compares the whole log
    // each time. The messages of the file before must not be in it.
    LogManager::getInstance().startUp();
    std::unique_ptr<Sprite> sprite = readSpriteFile(FILE_NAME, LABEL);
    // The log is closed before it is read, so that the file holds all that the reader wrote.
    LogManager::getInstance().shutDown();
    log = readLogMessages();
    return sprite;
  }

  ScratchDir scratch;
};

// An accepted file must give at least one frame, so an empty list of frames can stand for a
// refusal. The two defaults let the refused cases end after their log.
struct FileCase {
  std::string name;
  std::string contents;
  std::vector<std::string> log;
  // The frame strings of the sprite read; none when the file must be refused.
  std::vector<std::string> frames = {};
  // Compared only when a sprite is expected.
  Color color = WHITE;
};

// The log is compared in full, so a good file must also leave no line at all. The accepted cases
// show how loose the header is: one character of any kind may follow a tag, "2x" reads as 2, and
// blanks before a number are skipped. Blanks before a colour word are not, and a word that is not
// known gives white instead of a refusal.
TEST_F(SpriteFileTest, EachFileGivesItsSpriteOrItsMessages) {
  // The rows of a frame are joined without a break between them: "abc" and "def" become "abcdef",
  // and the width tells where to cut.
  const std::string twoFrames3x2 = "frames 2\nwidth 3\nheight 2\ncolor green\n"
                                   "abc\ndef\nend\nghi\njkl\nend\neof\n";
  const std::vector<FileCase> cases = {
      {"one frame of one character", HEADER_1X1 + "*\nend\neof\n", {}, {"*"}, RED},
      {"two frames of 3 x 2", twoFrames3x2, {}, {"abcdef", "ghijkl"}, GREEN},
      {"CR LF reads like LF", withCrLf(twoFrames3x2), {}, {"abcdef", "ghijkl"}, GREEN},
      {"only the CR right before LF is a line end",
       HEADER_1X1 + "\r\r\nend\neof\n",
       {},
       {"\r"},
       RED},
      {"blanks in a row are cells",
       "frames 1\nwidth 3\nheight 1\ncolor red\n a \nend\neof\n",
       {},
       {" a "},
       RED},
      {"nothing after eof is read", HEADER_1X1 + "*\nend\neof\ngarbage", {}, {"*"}, RED},
      {"frames value followed by a letter",
       "frames 2x\nwidth 1\nheight 1\ncolor red\n"
       "*\nend\n+\nend\neof\n",
       {},
       {"*", "+"},
       RED},
      {"any separator after the tag",
       "frames:1\nwidth=1\nheight_1\ncolor-red\n*\nend\neof\n",
       {},
       {"*"},
       RED},
      {"two blanks before a number",
       "frames 1\nwidth  1\nheight 1\ncolor red\n*\nend\neof\n",
       {},
       {"*"},
       RED},
      {"two blanks before the colour word",
       "frames 1\nwidth 1\nheight 1\ncolor  red\n*\nend\neof\n",
       {},
       {"*"},
       WHITE},
      {"colour word with a capital",
       "frames 1\nwidth 1\nheight 1\ncolor Red\n*\nend\neof\n",
       {},
       {"*"},
       WHITE},

      {"empty file", "", {"Error  Sprite::readLine() Line not good", FRAMES_MESSAGE, "Line: -1"}},
      {"first line is no frames line",
       "hello\n",
       {"Error  Sprite::readLine() Line 0. Did not find tag frames", "Line was \"hello\"",
        FRAMES_MESSAGE, "Line: -1"}},
      {"header lines in another order",
       "width 1\nframes 1\nheight 1\ncolor red\n*\nend\neof\n",
       {"Error  Sprite::readLine() Line 0. Did not find tag frames", "Line was \"width 1\"",
        FRAMES_MESSAGE, "Line: -1"}},
      {"frames line without a line end",
       "frames 1",
       {"Error  Sprite::readLine() Line not good", FRAMES_MESSAGE, "Line: -1"}},
      {"frames value 0", "frames 0\n", {FRAMES_MESSAGE, "Line: 1"}},
      {"frames tag only", "frames\n", {FRAMES_MESSAGE, "Line: 0"}},
      {"frames tag and separator only", "frames \n", {FRAMES_MESSAGE, "Line: 0"}},
      {"width -3", "frames 1\nwidth -3\n", {WIDTH_MESSAGE, "Line: 2"}},
      {"width tag only", "frames 1\nwidth \n", {WIDTH_MESSAGE, "Line: 1"}},
      {"height is not a number", "frames 1\nwidth 1\nheight tall\n", {HEIGHT_MESSAGE, "Line: 3"}},
      {"height line missing",
       "frames 1\nwidth 1\ncolor red\n",
       {"Error  Sprite::readLine() Line 2. Did not find tag height", "Line was \"color red\"",
        HEIGHT_MESSAGE, "Line: 1"}},
      {"colour tag only keeps its count",
       "frames 1\nwidth 1\nheight 1\ncolor \n",
       {COLOR_MESSAGE, "Line: 4"}},
      {"colour line missing",
       "frames 1\nwidth 1\nheight 1\n",
       {"Error  Sprite::readLine() Line not good", COLOR_MESSAGE, "Line: 3"}},

      {"row one character too long",
       HEADER_1X1 + "**\nend\neof\n",
       {"Error  Sprite::readFrame Line 5. Line width 2, expected 1", "Line is: \"**\"",
        FRAME_1_MESSAGE, "Line: 5"}},
      {"row too long with CR LF",
       withCrLf(HEADER_1X1 + "**\nend\neof\n"),
       {"Error  Sprite::readFrame Line 5. Line width 2, expected 1", "Line is: \"**\"",
        FRAME_1_MESSAGE, "Line: 5"}},
      {"second row one character too short",
       "frames 1\nwidth 3\nheight 2\ncolor red\nabc\nde\nend\neof\n",
       {"Error  Sprite::readFrame Line 6. Line width 2, expected 3", "Line is: \"de\"",
        FRAME_1_MESSAGE, "Line: 6"}},
      {"frame closed by END",
       HEADER_1X1 + "*\nEND\neof\n",
       {"Error  Sprite::readFrame Line 6 is not end", "Line is \"END\"", FRAME_1_MESSAGE,
        "Line: 6"}},
      {"frame closed by end and a blank",
       HEADER_1X1 + "*\nend \neof\n",
       {"Error  Sprite::readFrame Line 6 is not end", "Line is \"end \"", FRAME_1_MESSAGE,
        "Line: 6"}},
      {"file ends inside a frame",
       "frames 2\nwidth 3\nheight 2\ncolor red\nabc\ndef\nend\nghi\n",
       {"Error  Sprite::readFrame Line 9 not good",
        "Error  ResourceManager::loadSprite Could not load frame number 2 of sprite ship",
        "Line: 9"}},
      {"file ends after the last end",
       HEADER_1X1 + "*\nend\n",
       {"Error  Sprite::loadSprite Line 6 not good"}},
      {"eof without a line end",
       HEADER_1X1 + "*\nend\neof",
       {"Error  Sprite::loadSprite Line 6 not good"}},
      {"more frames than declared",
       HEADER_1X1 + "*\nend\n+\nend\neof\n",
       {"Error  Sprite::loadSprite Line 6 is not eof", "Line is \"+\""}},
      {"eof in capitals",
       HEADER_1X1 + "*\nend\nEOF\n",
       {"Error  Sprite::loadSprite Line 6 is not eof", "Line is \"EOF\""}},
      // The claim alone must cost nothing: the file fails at its first missing frame.
      {"two billion frames claimed, one there",
       "frames 2000000000\nwidth 1\nheight 1\ncolor red\n*\nend\neof\n",
       {"Error  Sprite::readFrame Line 7. Line width 3, expected 1", "Line is: \"eof\"",
        "Error  ResourceManager::loadSprite Could not load frame number 2 of sprite ship",
        "Line: 7"}},
      {"two billion frames claimed, file ends",
       "frames 2000000000\nwidth 1\nheight 1\ncolor red\n*\nend\n",
       {"Error  Sprite::readFrame Line 7 not good",
        "Error  ResourceManager::loadSprite Could not load frame number 2 of sprite ship",
        "Line: 7"}},
  };

  for (const FileCase &c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> log;
    std::unique_ptr<Sprite> sprite = load(c.contents, log);
    EXPECT_EQ(log, c.log);
    if (c.frames.empty()) {
      EXPECT_EQ(sprite, nullptr);
      continue;
    }
    // An assertion that stops the test, since the checks after it follow the pointer.
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getLabel(), LABEL);
    EXPECT_EQ(sprite->getColor(), c.color);
    // Also stops the test when it fails, because the loop uses the sprite's count to index the
    // expected frames.
    ASSERT_EQ(sprite->getFrameCount(), static_cast<int>(c.frames.size()));
    for (int i = 0; i < sprite->getFrameCount(); ++i) {
      const Frame frame = sprite->getFrame(i);
      EXPECT_EQ(frame.getString(), c.frames[static_cast<std::size_t>(i)]);
      // Each frame carries its own size, which has to agree with the one the header gave the
      // sprite.
      EXPECT_EQ(frame.getWidth(), sprite->getWidth());
      EXPECT_EQ(frame.getHeight(), sprite->getHeight());
    }
  }
}

// Four places in the reader quote a line they refuse, and each is tried with lines just at the
// limit, just over it and far over it.
TEST_F(SpriteFileTest, ARejectedLineIsQuotedUpToTwoHundredCharacters) {
  // The file is put together as before, the refused line, a line end, then after. Reading stops at
  // the refused line, so after can stay empty.
  struct Place {
    const char *name;
    std::string before, after; // the file around the rejected line
    std::string quote;         // the message that quotes it, up to the line itself
  };
  // Each beginning is good as far as it goes, which brings the reader to the place under test
  // before it meets the long line.
  const std::vector<Place> places = {
      {"in place of the frames line", "", "", "Line was \""},
      {"a row of the wrong width", HEADER_1X1, "", "Line is: \""},
      {"in place of end", HEADER_1X1 + "*\n", "", "Line is \""},
      {"in place of eof", HEADER_1X1 + "*\nend\n", "", "Line is \""},
  };
  // The limit counts characters of the line itself: 200 are quoted whole, while 201 are cut to 200
  // and marked with "...". Ten million give the same quote as 201.
  const struct {
    std::size_t length;
    std::string quoted;
  } lengths[] = {{200, std::string(200, 'x')},
                 {201, std::string(200, 'x') + "..."},
                 {10000000, std::string(200, 'x') + "..."}};
  for (const Place &place : places) {
    for (const auto &length : lengths) {
      SCOPED_TRACE(std::string(place.name) + ", " + std::to_string(length.length) + " characters");
      std::vector<std::string> log;
      // The sprite is not looked at here, only the log.
      load(place.before + std::string(length.length, 'x') + "\n" + place.after, log);
      const std::string expected = place.quote + length.quoted + "\"";
      EXPECT_NE(std::find(log.begin(), log.end(), expected), log.end());
      // Holds for the other lines of the log as well, so no message may carry the long line uncut.
      // The longest quote has 10 characters of lead, 203 of text and a closing mark, 214 in all.
      for (const std::string &line : log)
        EXPECT_LE(line.size(), 300u);
    }
  }
}

// A line far longer than any sprite needs is read only so far: a 100 MB row costs the
// reader a few kilobytes, and the messages still give the row's whole width.
TEST_F(SpriteFileTest, AHugeLineIsRefusedWithoutBeingHeld) {
  const std::size_t length = 100000000;
  {
    // The inner block closes the file, so that everything is on disk before the reader opens it.
    std::ofstream file(FILE_NAME, std::ios::binary);
    file << HEADER_1X1;
    const std::string block(1 << 20, 'x');
    // Written in blocks of 1 MiB so that the test does not hold the line either. 95 full blocks
    // make 99,614,720 characters, and the last write is cut to the remaining 385,280.
    for (std::size_t written = 0; written < length; written += block.size())
      file.write(block.data(),
                 static_cast<std::streamsize>(std::min(block.size(), length - written)));
    file << "\nend\neof\n";
  }
  // Taken after the file is written, so that the memory used for writing is not charged to the
  // reader.
  rusage before{};
  getrusage(RUSAGE_SELF, &before);
  EXPECT_EQ(readSpriteFile(FILE_NAME, LABEL), nullptr);
  rusage after{};
  getrusage(RUSAGE_SELF, &after);
  // ru_maxrss is the highest memory use of the process so far, in kilobytes on Linux, and it never
  // falls. The difference is how far reading raised that peak: under 16 MB, where holding the line
  // would take about 100.
  EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 16 * 1024) << "kilobytes more at the peak";
  LogManager::getInstance().shutDown();
  const std::vector<std::string> log = readLogMessages();
  // Stops the test if lines are missing, since the next checks index the first two.
  ASSERT_GE(log.size(), 2u);
  // The width is counted to the end of the line although the text is not kept, so the message
  // gives the true figure and not the length at which keeping stopped.
  EXPECT_EQ(log[0], "Error  Sprite::readFrame Line 5. Line width 100000000, expected 1");
  EXPECT_EQ(log[1], "Line is: \"" + std::string(200, 'x') + "...\"");
}

// A row as long as the header says but longer than a line may be is not kept cut short:
// the frame would hold fewer characters than its width and height give.
TEST_F(SpriteFileTest, ARowLongerThanALineMayBeIsRefusedEvenWhenItsWidthMatches) {
  // The header and the row agree, so a wrong width cannot be the reason for the refusal. Only the
  // limit on a line's length is left, and it lies below 70000.
  const int width = 70000;
  {
    std::ofstream file(FILE_NAME, std::ios::binary);
    file << "frames 1\nwidth " << width << "\nheight 1\ncolor red\n"
         << std::string(width, 'x') << "\nend\neof\n";
  }
  EXPECT_EQ(readSpriteFile(FILE_NAME, LABEL), nullptr);
  LogManager::getInstance().shutDown();
  const std::vector<std::string> log = readLogMessages();
  ASSERT_GE(log.size(), 1u);
  // The message is the one for a wrong width, so here it shows the same number twice. That pair is
  // the sign of a row over the limit.
  EXPECT_EQ(log[0], "Error  Sprite::readFrame Line 5. Line width 70000, expected 70000");
}

TEST_F(SpriteFileTest, MissingFileNamesTheFile) {
  LogManager::getInstance().startUp();
  EXPECT_EQ(readSpriteFile("sprites/nothing-spr.txt", LABEL), nullptr);
  LogManager::getInstance().shutDown();
  // The whole log is this one line: nothing was read, so no line number follows. Its end is the
  // system's own text for a file that does not exist.
  EXPECT_EQ(readLogMessages(), std::vector<std::string>{"Error  ResourceManager::loadSprite() "
                                                        "Could not open file "
                                                        "sprites/nothing-spr.txt: No such file "
                                                        "or directory"});
}

TEST_F(SpriteFileTest, GetFrameOutsideTheFramesIsEmpty) {
  std::vector<std::string> log;
  std::unique_ptr<Sprite> sprite = load(HEADER_1X1 + "*\nend\neof\n", log);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getFrame(0).getString().size(), 1u);
  // The sprite has one frame, so only index 0 is valid. Tried are the first index past the end,
  // one below the start and one far outside; each must give an empty frame and not a failure.
  for (int index : {1, -1, 2000000000}) {
    SCOPED_TRACE(index);
    const Frame frame = sprite->getFrame(index);
    EXPECT_EQ(frame.getWidth(), 0);
    EXPECT_EQ(frame.getHeight(), 0);
    EXPECT_EQ(frame.getString(), "");
  }
}

// White is both a colour and the answer for every unknown word, so a caller cannot tell "white"
// from a mistake by the result. Case, blanks and length all count. The last entry is "red" with a
// zero character after it, four characters long: a comparison that stopped at the zero would
// wrongly take it for red.
TEST(ColorFromName, OnlyTheEightExactWordsAreColours) {
  const std::vector<std::pair<std::string, Color>> cases = {
      {"black", BLACK}, {"red", RED},         {"green", GREEN},  {"yellow", YELLOW},
      {"blue", BLUE},   {"magenta", MAGENTA}, {"cyan", CYAN},    {"white", WHITE},
      {"Red", WHITE},   {" red", WHITE},      {"red ", WHITE},   {"re", WHITE},
      {"", WHITE},      {"BLACK", WHITE},     {"blackk", WHITE}, {std::string("red\0", 4), WHITE},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.first);
    EXPECT_EQ(colorFromName(c.first), c.second);
  }
}

TEST_F(SpriteFileTest, AddFrameRefusesWrongSizeAndFullSprite) {
  // The number given is the most frames the sprite will take, not how many it has.
  Sprite sprite(1);
  sprite.setWidth(2);
  sprite.setHeight(1);
  // The first two frames are refused while there is still room, so their size is the only reason:
  // one is too wide, the other too high.
  EXPECT_EQ(sprite.addFrame(Frame(3, 1, "abc")), -1);
  EXPECT_EQ(sprite.addFrame(Frame(2, 2, "abcd")), -1);
  EXPECT_EQ(sprite.addFrame(Frame(2, 1, "ab")), 0);
  // This one has the right size, so it is refused only because the sprite is full. The frame
  // already there must stay as it was.
  EXPECT_EQ(sprite.addFrame(Frame(2, 1, "cd")), -1);
  EXPECT_EQ(sprite.getFrameCount(), 1);
  EXPECT_EQ(sprite.getFrame(0).getString(), "ab");

  // With room for none, the very first frame finds the sprite full.
  Sprite none(0);
  EXPECT_EQ(none.addFrame(Frame()), -1);

  LogManager::getInstance().shutDown();
  // A wrong size writes two lines and a full sprite one, which makes six for the four refusals.
  // The frame that was taken writes nothing.
  const std::vector<std::string> expected = {
      "Warn  Sprite::addFrame() could not add frame, wrong dimensions",
      "Frame has string abc",
      "Warn  Sprite::addFrame() could not add frame, wrong dimensions",
      "Frame has string abcd",
      "Warn  Sprite::addFrame() could not add to full sprite: NoName",
      "Warn  Sprite::addFrame() could not add to full sprite: NoName",
  };
  EXPECT_EQ(readLogMessages(), expected);
}

// Setting room aside for two billion frames at once would take gigabytes. The count has to tell
// the frames added, not the number promised.
TEST(SpriteTest, HugeFrameCountGrowsOnlyAsFramesArrive) {
  Sprite sprite(2000000000);
  sprite.setWidth(1);
  sprite.setHeight(1);
  // Each frame gets a character of its own, so that a frame stored in the wrong place would show.
  for (int i = 0; i < 100; ++i)
    ASSERT_EQ(sprite.addFrame(Frame(1, 1, std::string(1, static_cast<char>('!' + i)))), 0);
  EXPECT_EQ(sprite.getFrameCount(), 100);
  // The same conversion to char is made as in the loop, so the two agree even though '!' + 99 is
  // 132, beyond the range of a signed char.
  EXPECT_EQ(sprite.getFrame(99).getString(), std::string(1, static_cast<char>('!' + 99)));
  EXPECT_EQ(sprite.getLabel(), "NoName");
  EXPECT_EQ(sprite.getColor(), COLOR_DEFAULT);
}

} // namespace

namespace zv {
// A colour in a failing check, as a sprite file writes it.
void PrintTo(const CellColor &color, std::ostream *out) {
  // Just enough for "#", six digits and the closing zero. Orange prints as "#ff8800". GoogleTest
  // finds this function through the namespace of its argument, so it has to stand in zv and not in
  // the unnamed namespace of the tests.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", color.getRed(), color.getGreen(),
                color.getBlue());
  *out << text;
}
} // namespace zv

namespace {

TEST_F(SpriteFileTest, AColourIsAWordOrHexadecimalAndTheBackgroundLineIsOptional) {
  // Here the log decides: when it is empty the sprite must be read and both colours are compared,
  // otherwise the sprite must be refused and the colours, left as {}, are not looked at.
  struct Case {
    std::string name;
    std::string colorLine, rest;  // the header's colour line, then the rest of the file
    std::vector<std::string> log; // none when the sprite is read
    CellColor color, background;
  };
  const std::string frame = "*\nend\neof\n";
  const std::string header = "frames 1\nwidth 1\nheight 1\n";
  // Navy ends in 0x3a while the file writes "3A", so its case shows that capitals are read as
  // well.
  const CellColor orange(0xff, 0x88, 0x00), navy(0x10, 0x20, 0x3a);
  // The two messages differ because the rules do. An unknown word as the colour is taken as white,
  // so only a value that starts with "#" can be wrong there. An unknown word as the background
  // refuses the file.
  const std::string notHex = "Error  ResourceManager::loadSprite() the color \"";
  const std::string notBackground = "Error  ResourceManager::loadSprite() the background \"";
  const std::vector<Case> cases = {
      {"a word and no background", "color red\n", frame, {}, RED, BLACK},
      {"hexadecimal, either case", "color #FF8800\n", frame, {}, orange, BLACK},
      {"a hexadecimal background",
       "color #ff8800\n",
       "background #10203A\n" + frame,
       {},
       orange,
       navy},
      {"a background word", "color yellow\n", "background blue\n" + frame, {}, YELLOW, BLUE},
      {"a white background", "color black\n", "background white\n" + frame, {}, BLACK, WHITE},
      {"any separator after the colour's tag", "color:#ff8800\n", frame, {}, orange, BLACK},
      {"a colour too short",
       "color #ff880\n",
       frame,
       {notHex + "#ff880\" is not #rrggbb for sprite: ship", "Line: 4"},
       {},
       {}},
      {"a colour with a digit that is not hexadecimal",
       "color #ff88g0\n",
       frame,
       {notHex + "#ff88g0\" is not #rrggbb for sprite: ship", "Line: 4"},
       {},
       {}},
      {"a colour too long",
       "color #ff88000\n",
       frame,
       {notHex + "#ff88000\" is not #rrggbb for sprite: ship", "Line: 4"},
       {},
       {}},
      {"a background that is no colour word",
       "color red\n",
       "background purple\n" + frame,
       {notBackground + "purple\" is neither a color word nor #rrggbb for sprite: ship", "Line: 5"},
       {},
       {}},
      {"a background with nothing after its tag",
       "color red\n",
       "background \n" + frame,
       {notBackground + "\" is neither a color word nor #rrggbb for sprite: ship", "Line: 5"},
       {},
       {}},
      {"a background in bad hexadecimal",
       "color red\n",
       "background #1234\n" + frame,
       {notBackground + "#1234\" is neither a color word nor #rrggbb for sprite: ship", "Line: 5"},
       {},
       {}},
      // Without its blank, the line is the first row of the frame.
      {"a background tag alone is a row",
       "color red\n",
       "background\n" + frame,
       {"Error  Sprite::readFrame Line 5. Line width 10, expected 1", "Line is: \"background\"",
        FRAME_1_MESSAGE, "Line: 5"},
       {},
       {}},
      {"a row after the background counts it",
       "color red\n",
       "background blue\nxx\n",
       {"Error  Sprite::readFrame Line 6. Line width 2, expected 1", "Line is: \"xx\"",
        FRAME_1_MESSAGE, "Line: 6"},
       {},
       {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> log;
    std::unique_ptr<Sprite> sprite = load(header + c.colorLine + c.rest, log);
    EXPECT_EQ(log, c.log);
    if (!c.log.empty()) {
      EXPECT_EQ(sprite, nullptr);
      continue;
    }
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getColor(), c.color);
    EXPECT_EQ(sprite->getBackground(), c.background);
    EXPECT_EQ(sprite->getFrame(0).getString(), "*");
  }
}

// The CR has to go before the value is read: "#0a0b0c" with a CR behind it would be one character
// too long and the file would be refused.
TEST_F(SpriteFileTest, ABackgroundLineReadsTheSameWithCrLf) {
  std::vector<std::string> log;
  std::unique_ptr<Sprite> sprite = load(
      withCrLf("frames 1\nwidth 2\nheight 1\ncolor #0a0b0c\nbackground #ffffff\nab\nend\neof\n"),
      log);
  EXPECT_EQ(log, std::vector<std::string>());
  ASSERT_NE(sprite, nullptr);
  // Two hexadecimal digits make one part of the colour, in the order red, green, blue: 0a, 0b and
  // 0c are 10, 11 and 12.
  EXPECT_EQ(sprite->getColor(), CellColor(10, 11, 12));
  // The word and the hexadecimal form meet here: "#ffffff" must equal the colour that the named
  // white turns into.
  EXPECT_EQ(sprite->getBackground(), CellColor(WHITE));
}

} // namespace

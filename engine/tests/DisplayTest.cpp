// The character display: cells from the desktop's size, where characters, strings and
// frames land in pixels, transparency, colours, the view's corner, the window's life and
// the messages of drawing without a window.

#include "CellGeometry.h"
#include "CellRenderer.h"
#include <zv/DisplayManager.h>
#include <zv/Frame.h>
#include <zv/GameManager.h>
#include <zv/LogManager.h>
#include <zv/Object.h>
#include <zv/Platform.h>
#include <zv/Settings.h>
#include <zv/Sprite.h>
#include <zv/WorldManager.h>
#include <zv/headless/ManualPlatform.h>
#include <zv/headless/MemorySurface.h>

#include "ScratchDir.h"
#include <zv/testing/TestEngine.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace zv;

namespace {

using DrawnCell = CellFrame::Cell;

// The memory window, with the fonts it was asked to load.
class RecordingSurface : public MemorySurface {
public:
  // Notes the request before passing it on, so the count includes an attempt that the memory
  // window might refuse.
  bool open(int across, int down, const std::string &windowTitle) override {
    ++opens;
    openedColumns = across;
    openedRows = down;
    return MemorySurface::open(across, down, windowTitle);
  }
  // The base class is not asked: the answer is whatever the test has set in fontLoads, so a
  // failing font needs no missing file.
  bool loadFont(const std::string &fileName) override {
    fonts.push_back(fileName);
    return fontLoads;
  }
  int opens = 0;
  int openedColumns = 0, openedRows = 0;
  bool fontLoads = true;
  std::vector<std::string> fonts;
};

// The engine on a 960 x 600 desktop, drawing into a recording window.
class DisplayTest : public ::testing::Test {
protected:
  // The engine is prepared but not started by its options, since the recording window has to be
  // put into the settings first. The start then happens here, which means a test can only
  // influence it through the constructor's argument.
  explicit DisplayTest(bool fontLoads = true)
      : engine(TestEngine::Options{960, 600, "", {}, false}) {
    auto recording = std::make_unique<RecordingSurface>();
    // The plain pointer is taken before ownership moves into the settings. The tests go on using
    // it after the engine has shut down, so they rely on the surface outliving that.
    screen = recording.get();
    // Must be set before startUp, which is when the font is loaded.
    screen->fontLoads = fontLoads;
    Settings settings = engine.takeSettings();
    settings.surface = std::move(recording);
    ::testing::internal::CaptureStderr();
    // The result is kept rather than asserted, because one fixture expects the start to fail and
    // fatal assertions can't be used in a constructor.
    started = GameManager::getInstance().startUp(std::move(settings));
    said = ::testing::internal::GetCapturedStderr();
    // Tests read the log while the engine is still running, so lines must not wait in a buffer.
    LogManager::getInstance().setFlush(true);
  }

  // The log lines written by the call.
  std::vector<std::string> linesOf(const std::function<void()> &call) {
    // The mark separates earlier lines from those of the call. It is searched for from the end, so
    // marks left by previous calls don't matter, and base() of the reverse iterator points just
    // past it, at the first line the call wrote.
    LogManager::getInstance().writeLog("-- mark --");
    call();
    std::vector<std::string> lines = readLogMessages();
    auto mark = std::find(lines.rbegin(), lines.rend(), "-- mark --");
    return std::vector<std::string>(mark.base(), lines.end());
  }

  // The cells of the display's frame drawn since forget(), at their exact places.
  std::vector<DrawnCell> drawn() const {
    // swapBuffers starts a new frame, which may hold fewer cells than were seen before. Limiting
    // the start to the size keeps the range valid, but new cells would then be missed, so a test
    // that swaps calls forget() afterwards.
    const std::vector<DrawnCell> &all = display.getFrame().getCells();
    return std::vector<DrawnCell>(all.begin() + static_cast<long>(std::min(seen, all.size())),
                                  all.end());
  }
  void forget() { seen = display.getFrame().size(); }

  TestEngine engine;
  DisplayManager &display = DisplayManager::getInstance();
  // How many cells of the current frame the test has already dealt with.
  size_t seen = 0;
  // Not owned; the surface belongs to whoever received the settings.
  RecordingSurface *screen = nullptr;
  int started = -1;
  std::string said; // what the start-up wrote on standard error
};

TEST(DisplayCells, CellsComeFromTheDesktopSize) {
  struct Case {
    int width, height;
    int across, down;
    float cellWidth, cellHeight;
    unsigned characterSize;
  };
  const std::vector<Case> cases = {
      {960, 600, 64, 24, 15.0f, 25.0f, 30},
      {800, 600, 53, 24, 15.0943f, 25.0f, 30},
      {700, 540, 46, 21, 15.2174f, 25.7143f, 30},
      {1920, 1080, 128, 43, 15.0f, 25.1163f, 30},
      // One cell 20 pixels wide and 25 high: the character is twice the smaller side.
      {20, 100, 1, 4, 20.0f, 25.0f, 40},
      // Below one cell on an axis there is still one cell, the whole screen.
      {14, 600, 1, 24, 14.0f, 25.0f, 28},
      {960, 24, 64, 1, 15.0f, 24.0f, 30},
      {10, 10, 1, 1, 10.0f, 10.0f, 20},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    // Each desktop size needs its own engine, because the display takes its measurements when it
    // starts.
    TestEngine engine(TestEngine::Options{c.width, c.height, "", {}, true});
    const DisplayManager &display = DisplayManager::getInstance();
    EXPECT_EQ(display.getHorizontalPixels(), c.width);
    EXPECT_EQ(display.getVerticalPixels(), c.height);
    EXPECT_EQ(display.getHorizontal(), c.across);
    EXPECT_EQ(display.getVertical(), c.down);
    EXPECT_EQ(engine.surface().getColumns(), c.across);
    EXPECT_EQ(engine.surface().getRows(), c.down);
    // What the real window makes of them.
    const CellGeometry geometry(c.width, c.height, c.across, c.down);
    // The expected sizes are rounded to four decimals, hence the tolerance.
    EXPECT_NEAR(geometry.cellWidth, c.cellWidth, 0.0001);
    EXPECT_NEAR(geometry.cellHeight, c.cellHeight, 0.0001);
    EXPECT_EQ(geometry.characterSize, c.characterSize);
  }
}

TEST(DisplayCells, StartUpLogsTheDesktopSize) {
  // The display measures the desktop as it starts, on the platform in use.
  ScratchDir scratch;
  // No TestEngine here: the test installs the platform and starts the log by hand, in the order
  // the display depends on. The platform must be in place to be measured, and the log open to
  // receive the line.
  ManualPlatform platform(800, 600);
  Platform::install(&platform);
  ASSERT_EQ(LogManager::getInstance().startUp(), 0);
  DisplayManager::getInstance().startUp(std::make_unique<MemorySurface>(), Settings());
  DisplayManager::getInstance().shutDown();
  LogManager::getInstance().shutDown();
  // The platform is a local object, so it is uninstalled before it goes out of scope and leaves a
  // dangling pointer behind.
  Platform::install(nullptr);
  EXPECT_EQ(readLogMessages(), (std::vector<std::string>{
                                   "INFO  DisplayManger::DisplayManger(): Window size: 800, 600"}));
}

// The 64 x 24 cells follow from the fixture's desktop: 960 / 15 and 600 / 25.
TEST_F(DisplayTest, StartUpOpensOneBorderlessWindowTitledZorvanWithKeyRepeatOff) {
  ASSERT_EQ(started, 0);
  EXPECT_TRUE(display.isStarted());
  EXPECT_EQ(screen->opens, 1);
  EXPECT_EQ(screen->getTitle(), "Zorvan");
  EXPECT_EQ(screen->openedColumns, 64);
  EXPECT_EQ(screen->openedRows, 24);
  EXPECT_EQ(screen->fonts, (std::vector<std::string>{"zv-font.ttf"}));
  EXPECT_FALSE(screen->getKeyRepeat());
  EXPECT_EQ(said, "");

  // Starting a display that is already running reports success and does nothing more: the window
  // is not opened again and the font is not loaded again.
  EXPECT_EQ(display.startUp(), 0);
  EXPECT_EQ(screen->opens, 1);
  EXPECT_EQ(screen->fonts.size(), 1u);
  EXPECT_TRUE(screen->isOpen());

  // Shutting down closes the window and switches key repeat back on.
  GameManager::getInstance().shutDown();
  EXPECT_FALSE(screen->isOpen());
  EXPECT_TRUE(screen->getKeyRepeat());
  EXPECT_FALSE(display.isStarted());
}

// The fixture's constructor starts the engine, so the failing font has to be chosen before the
// test body runs; a separate fixture does that.
class FontlessDisplayTest : public DisplayTest {
protected:
  FontlessDisplayTest() : DisplayTest(false) {}
};

// A failed start does not clean up after itself. The display counts as not started while its
// window is still open, and it takes the shutDown below to close it.
TEST_F(FontlessDisplayTest, AFontThatWillNotLoadFailsTheStartButLeavesTheWindowOpen) {
  EXPECT_EQ(started, -1);
  EXPECT_FALSE(display.isStarted());
  EXPECT_TRUE(screen->isOpen());
  GameManager::getInstance().shutDown();
  EXPECT_FALSE(screen->isOpen());
  const std::vector<std::string> lines = readLogMessages();
  // The log may hold other lines from the start, so only this one is counted, and it must appear
  // exactly once.
  EXPECT_EQ(std::count(lines.begin(), lines.end(),
                       "Error  DisplayManager::StartUp(): Could not load font from file: "
                       "zv-font.ttf. No such file or directory"),
            1);
  // The window shows nothing yet, so the terminal is told which file was looked for where.
  EXPECT_EQ(said, "Could not load the font file zv-font.ttf from the working directory " +
                      engine.directory() + ": No such file or directory\n");
}

// Centring moves the start left by half the length, rounded down: five characters move by 2, from
// 10 to 8, and a single one not at all. Right justification moves by the full length, so the
// string ends just before the position. An unknown justification acts as left.
TEST_F(DisplayTest, StringsStartWhereTheirJustificationSays) {
  struct Case {
    std::string text;
    Justification justification;
    float firstCell;
  };
  const std::vector<Case> cases = {
      {"abcde", LEFT_JUSTIFIED, 10},
      {"abcde", CENTER_JUSTIFIED, 8},
      {"abcde", RIGHT_JUSTIFIED, 5},
      {"abcd", CENTER_JUSTIFIED, 8},
      {"abcd", RIGHT_JUSTIFIED, 6},
      {"a", CENTER_JUSTIFIED, 10},
      {"abcde", static_cast<Justification>(3), 10},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text + " " + std::to_string(c.justification));
    forget();
    EXPECT_EQ(display.drawString(Vector(10, 3), c.text, c.justification, RED, false), 0);
    // The loop below indexes the drawn cells by the text's length, so a wrong count has to end the
    // test here.
    ASSERT_EQ(drawn().size(), c.text.size());
    for (size_t i = 0; i < c.text.size(); ++i) {
      EXPECT_FLOAT_EQ(drawn()[i].column, c.firstCell + static_cast<float>(i));
      EXPECT_FLOAT_EQ(drawn()[i].row, 3);
      EXPECT_EQ(drawn()[i].character, c.text[i]);
      EXPECT_EQ(drawn()[i].color, RED);
    }
  }
  forget();
  // An empty string is a success that draws nothing, unlike an empty frame, which fails.
  EXPECT_EQ(display.drawString(Vector(10, 3), "", CENTER_JUSTIFIED, RED, false), 0);
  EXPECT_TRUE(drawn().empty());
}

// A centred frame starts (size - 1) / 2 cells before the position on each axis. Three wide at 10
// starts at 9, and four wide starts at 8.5, so even sizes land between whole cells. The fraction
// is kept, not rounded.
TEST_F(DisplayTest, FramesAreDrawnRowByRowAndCentredByHalfTheirSize) {
  struct Expected {
    float x, y; // cells
    char character;
  };
  struct Case {
    const char *name;
    Frame frame;
    Vector where;
    bool centered;
    std::vector<Expected> cells;
  };
  const std::vector<Case> cases = {
      {"2 x 2 at its corner",
       Frame(2, 2, "abcd"),
       {4, 7},
       false,
       {{4, 7, 'a'}, {5, 7, 'b'}, {4, 8, 'c'}, {5, 8, 'd'}}},
      {"2 x 2 centred",
       Frame(2, 2, "abcd"),
       {4, 7},
       true,
       {{3.5f, 6.5f, 'a'}, {4.5f, 6.5f, 'b'}, {3.5f, 7.5f, 'c'}, {4.5f, 7.5f, 'd'}}},
      {"3 wide centred covers whole cells",
       Frame(3, 1, "xyz"),
       {10, 2},
       true,
       {{9, 2, 'x'}, {10, 2, 'y'}, {11, 2, 'z'}}},
      {"4 wide centred is half a cell off",
       Frame(4, 1, "wxyz"),
       {10, 2},
       true,
       {{8.5f, 2, 'w'}, {9.5f, 2, 'x'}, {10.5f, 2, 'y'}, {11.5f, 2, 'z'}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    forget();
    EXPECT_EQ(display.drawFrame(c.where, c.frame, c.centered, BLUE, '0', false), 0);
    // Cells are compared by index, so their order counts too: left to right within a row, then the
    // next row.
    ASSERT_EQ(drawn().size(), c.cells.size());
    for (size_t i = 0; i < c.cells.size(); ++i) {
      EXPECT_FLOAT_EQ(drawn()[i].column, c.cells[i].x) << i;
      EXPECT_FLOAT_EQ(drawn()[i].row, c.cells[i].y) << i;
      EXPECT_EQ(drawn()[i].character, c.cells[i].character);
      EXPECT_EQ(drawn()[i].color, BLUE);
    }
  }
}

// Each row lays a green XXX down first and then draws a red frame over it, so an X that survives
// shows a cell that was left alone. With "a b" and '0' the space is drawn as well and wipes out
// the X beneath it.
TEST_F(DisplayTest, TheTransparentCharacterLeavesTheCellBelowUntouched) {
  struct Case {
    std::string frame;
    char transparency;
    std::string drawn; // the characters handed to the window
    std::string row;   // what the three cells then hold
  };
  const std::vector<Case> cases = {
      {"a b", ' ', "ab", "aXb"},
      {"a b", '0', "a b", "a b"}, // '0' means every character is drawn
      {"a0b", '0', "a0b", "a0b"},
      {"aab", 'a', "b", "XXb"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.frame + " without '" + c.transparency + "'");
    // Begins a blank frame, so nothing from the row before shows through.
    display.swapBuffers();
    ASSERT_EQ(display.drawString(Vector(0, 5), "XXX", LEFT_JUSTIFIED, GREEN, false), 0);
    // Drops the green cells from the count; from here on, drawn() holds just those of the red
    // frame.
    forget();
    EXPECT_EQ(
        display.drawFrame(Vector(0, 5), Frame(3, 1, c.frame), false, RED, c.transparency, false),
        0);
    std::string characters;
    for (const DrawnCell &cell : drawn())
      characters += cell.character;
    EXPECT_EQ(characters, c.drawn);
    // This is the frame as it would show, with later cells covering earlier ones, whereas drawn()
    // lists what was handed over.
    EXPECT_EQ(screen->rowOf(display.getFrame(), 5).substr(0, 3), c.row);
    // Colour follows the same split: green where the X remained, red where the frame drew, its
    // spaces included.
    for (int x = 0; x < 3; ++x)
      EXPECT_EQ(screen->cellOf(display.getFrame(), x, 5).color,
                c.row[static_cast<size_t>(x)] == 'X' ? GREEN : RED)
          << x;
  }
}

TEST(DisplayColors, EveryValueOutsideTheEightIsWhite) {
  struct Case {
    int value;
    sf::Color color;
  };
  const std::vector<Case> cases = {
      {BLACK, sf::Color(0, 0, 0)},    {RED, sf::Color(255, 0, 0)},
      {GREEN, sf::Color(0, 255, 0)},  {YELLOW, sf::Color(255, 255, 0)},
      {BLUE, sf::Color(0, 0, 255)},   {MAGENTA, sf::Color(255, 0, 255)},
      {CYAN, sf::Color(0, 255, 255)}, {WHITE, sf::Color(255, 255, 255)},
      {8, sf::Color(255, 255, 255)},  {9, sf::Color(255, 255, 255)},
      {-1, sf::Color(255, 255, 255)}, {1000, sf::Color(255, 255, 255)},
  };
  for (const Case &c : cases) {
    const sf::Color color = toSfmlColor(static_cast<Color>(c.value));
    EXPECT_EQ(color, c.color) << c.value;
    // The colour must be opaque for values outside the palette too.
    EXPECT_EQ(color.a, 255) << c.value;
  }
}

// A value above the palette and one below it each go through two routes, a direct drawCh and an
// object drawing its sprite.
TEST_F(DisplayTest, AnyColourValueReachesTheWindowToBeDrawnWhite) {
  for (int value : {9, -1}) {
    SCOPED_TRACE(value);
    const Color color = static_cast<Color>(value);
    Sprite sprite(1);
    sprite.setWidth(1);
    sprite.setHeight(1);
    sprite.addFrame(Frame(1, 1, "*"));
    sprite.setColor(color);
    Object *object = new Object;
    object->setSprite(&sprite);
    object->setPosition(Vector(1, 1));
    forget();
    ASSERT_EQ(display.drawCh(Vector(1, 1), '*', color, false), 0);
    object->draw();
    // One cell comes from drawCh and one from the object.
    ASSERT_EQ(drawn().size(), 2u);
    for (const DrawnCell &cell : drawn()) {
      // The frame already holds white, so the odd value is settled when the cell is stored and not
      // left to the window.
      EXPECT_EQ(cell.color, CellColor(WHITE));
      EXPECT_EQ(toSfmlColor(cell.color), sf::Color::White);
    }
    delete object;
  }
}

// The view's corner is subtracted from the position and fractions are kept: with the corner at 10,
// a character at 12.5 lands in column 2.5. A position left of the corner gives a negative column.
TEST_F(DisplayTest, PositionsAreTakenRelativeToTheViewsCorner) {
  struct Case {
    Vector corner;
    Vector where;
    float x, y; // cells of the window
  };
  const std::vector<Case> cases =
      {
          {{0, 0}, {0, 0}, 0, 0},         {{10, 0}, {10, 3}, 0, 3},
          {{10, 0}, {12.5f, 3}, 2.5f, 3}, {{200, 100}, {232, 112}, 32, 12},
          {{10, 0}, {9, 0}, -1, 0}, // left of the window, near enough for its glyph to reach in
      };
  for (const Case &c : cases) {
    // The view has the window's own size, 64 x 24, so one unit in the world is one cell on the
    // screen.
    WorldManager::getInstance().setView(Box(c.corner, c.corner + Vector(64, 24)));
    forget();
    ASSERT_EQ(display.drawCh(c.where, 'v', WHITE, false), 0);
    ASSERT_EQ(drawn().size(), 1u);
    EXPECT_FLOAT_EQ(drawn()[0].column, c.x);
    EXPECT_FLOAT_EQ(drawn()[0].row, c.y);
  }
}

// Each way of drawing runs with the flag on and off, so a call that ignored it and passed a
// constant would fail one of the two.
TEST_F(DisplayTest, TheNoBackgroundFlagReachesTheWindowFromEveryDrawingCall) {
  Sprite sprite(1);
  sprite.setWidth(1);
  sprite.setHeight(1);
  sprite.addFrame(Frame(1, 1, "s"));
  Object *object = new Object;
  object->setSprite(&sprite);
  object->setPosition(Vector(3, 3));
  struct Case {
    const char *name;
    std::function<void(bool)> draw;
  };
  const std::vector<Case> cases = {
      {"drawCh", [&](bool flag) { display.drawCh(Vector(1, 1), 'c', WHITE, flag); }},
      {"drawString",
       [&](bool flag) { display.drawString(Vector(1, 1), "s", LEFT_JUSTIFIED, WHITE, flag); }},
      {"drawFrame",
       [&](bool flag) {
         display.drawFrame(Vector(1, 1), Frame(1, 1, "f"), true, WHITE, '0', flag);
       }},
      {"an object without background", [&](bool flag) {
         // An object states the opposite, whether it has a background, so the flag is inverted
         // here.
         object->setBackground(!flag);
         object->draw();
       }}};
  for (const Case &c : cases) {
    for (bool flag : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (flag ? " with the flag" : " without it"));
      forget();
      c.draw(flag);
      // The texts, frames and sprite are all a single character, which leaves one cell to check
      // per call.
      ASSERT_EQ(drawn().size(), 1u);
      EXPECT_EQ(drawn()[0].noBackground, flag);
    }
  }
}

// The colours are free mixes, not ones from the palette of eight, so they must arrive with their
// exact parts. The object gets both of its colours from its sprite, and a call that names no
// background gets black.
TEST_F(DisplayTest, ATrueColourAndABackgroundReachTheWindowFromEveryDrawingCall) {
  const CellColor orange(255, 136, 0), navy(16, 32, 58);
  Sprite sprite(1);
  sprite.setWidth(1);
  sprite.setHeight(1);
  sprite.addFrame(Frame(1, 1, "s"));
  sprite.setColor(orange);
  sprite.setBackground(navy);
  Object *object = new Object;
  object->setSprite(&sprite);
  object->setPosition(Vector(3, 3));
  struct Case {
    const char *name;
    std::function<void()> draw;
    CellColor background;
  };
  const std::vector<Case> cases = {
      {"drawCh", [&] { display.drawCh(Vector(1, 1), 'c', orange, false, navy); }, navy},
      {"drawCh, black unless given", [&] { display.drawCh(Vector(1, 1), 'c', orange, false); },
       CellColor(BLACK)},
      {"drawString",
       [&] { display.drawString(Vector(1, 1), "s", LEFT_JUSTIFIED, orange, false, navy); }, navy},
      {"drawFrame",
       [&] { display.drawFrame(Vector(1, 1), Frame(1, 1, "f"), true, orange, '0', false, navy); },
       navy},
      {"an object, its sprite's", [&] { object->draw(); }, navy}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    forget();
    c.draw();
    ASSERT_EQ(drawn().size(), 1u);
    EXPECT_TRUE(drawn()[0].color == orange);
    EXPECT_FALSE(drawn()[0].noBackground);
    EXPECT_TRUE(drawn()[0].background == c.background);
  }
}

// Here screen->row and screen->cell read what the window shows, while cellOf on the display's
// frame reads what is still being drawn. Drawing changes only the latter until swapBuffers is
// called.
TEST_F(DisplayTest, SwapShowsTheFrameAndStartsTheNextOneBlank) {
  ASSERT_EQ(display.drawCh(Vector(2, 1), 'Q', YELLOW, false), 0);
  EXPECT_EQ(screen->row(1).find('Q'), std::string::npos);
  EXPECT_EQ(display.swapBuffers(), 0);
  EXPECT_EQ(screen->cell(2, 1).character, 'Q');
  EXPECT_EQ(screen->cell(2, 1).color, YELLOW);
  EXPECT_EQ(screen->cellOf(display.getFrame(), 2, 1).character, ' ');
  // Nothing was drawn since the last swap, so the blank frame replaces the Q.
  EXPECT_EQ(display.swapBuffers(), 0);
  EXPECT_EQ(screen->cell(2, 1).character, ' ');
}

// The row that needs a window has to come first: the others shut the display down and nothing
// starts it again.
TEST_F(DisplayTest, DrawingWithoutAWindowFailsAndSaysSo) {
  struct Case {
    const char *name;
    bool windowOpen;
    std::function<int()> call;
    std::vector<std::string> lines;
  };
  // drawString and drawFrame log this same line before their own, so it appears in their rows as
  // well.
  const std::string noWindow = "Error  DsiplayManager::drawCh: window not loaded";
  const std::string emptyFrame = "WARN  DisplayManager::drawFrame() Tried to draw empty frame";
  // Drawing stops at the first character that fails, which is why "hi" reports just h. The number
  // in drawFrame's message is the character's place in the frame, counting skipped ones: in " bc"
  // the space is passed over, so b is reported as 1. An empty frame is noticed before the window
  // is, so its row without a window logs only the warning.
  const std::vector<Case> cases = {
      {"an empty frame with a window",
       true,
       [&] { return display.drawFrame(Vector(1, 1), Frame(), false, WHITE, '0', false); },
       {emptyFrame}},
      {"drawCh",
       false,
       [&] { return display.drawCh(Vector(1, 1), 'c', WHITE, false); },
       {noWindow}},
      {"drawString",
       false,
       [&] { return display.drawString(Vector(1, 1), "hi", LEFT_JUSTIFIED, WHITE, false); },
       {noWindow, "Error  DisplayManager::drawString() could not draw character h"}},
      {"drawFrame",
       false,
       [&] {
         return display.drawFrame(Vector(1, 1), Frame(2, 2, "abcd"), true, WHITE, '0', false);
       },
       {noWindow, "WARN  DisplayManager::drawFrame Could not draw character 0 from frame abcd"}},
      {"drawFrame past a transparent first character",
       false,
       [&] { return display.drawFrame(Vector(1, 1), Frame(3, 1, " bc"), true, WHITE, ' ', false); },
       {noWindow, "WARN  DisplayManager::drawFrame Could not draw character 1 from frame  bc"}},
      {"an empty frame",
       false,
       [&] { return display.drawFrame(Vector(1, 1), Frame(), false, WHITE, '0', false); },
       {emptyFrame}},
      {"swapBuffers",
       false,
       [&] { return display.swapBuffers(); },
       {"Error  DisplayManager::swapBuffers window not loaded"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.windowOpen)
      display.shutDown();
    forget();
    // linesOf returns the log lines, so the call's own result is carried out through this
    // variable.
    int result = 0;
    EXPECT_EQ(linesOf([&] { result = c.call(); }), c.lines);
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(drawn().empty());
  }
}

} // namespace

// Only cells that can reach into the window are handed to it: a character a cell or so
// beyond an edge still can (a glyph reaches past its cell), one two cells beyond cannot.
TEST_F(DisplayTest, OnlyCellsThatCanShowAreHandedToTheWindow) {
  // The limits lie two cells beyond each edge and are themselves excluded: columns must be above
  // -2 and below 64 + 2 = 66, rows above -2 and below 24 + 2 = 26. NaN fails such comparisons and
  // is not handed over.
  struct Case {
    Vector where;
    bool handed;
  };
  const std::vector<Case> cases = {
      {{-1.5f, 0}, true}, {{-2, 0}, false},   {{0, -1.9f}, true},
      {{0, -2}, false},   {{65.5f, 0}, true}, {{66, 0}, false},
      {{0, 25.5f}, true}, {{0, 26}, false},   {{std::nanf(""), 0}, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(::testing::Message() << c.where.x << ", " << c.where.y);
    forget();
    // Leaving out a character that can't show is not an error, so the call still returns 0.
    EXPECT_EQ(display.drawCh(c.where, 'e', WHITE, false), 0);
    EXPECT_EQ(drawn().size(), c.handed ? 1u : 0u);
  }
}

// A sprite far larger than the window costs what its visible part costs, however far it
// reaches, and its visible cells are the ones a full walk would draw.
TEST_F(DisplayTest, AHugeFrameVisitsOnlyItsVisibleCells) {
  // With three rows this makes 60 million characters, enough for a full walk to be noticed.
  const int width = 20000000;
  const int height = 3;
  std::string cells(static_cast<size_t>(width) * height, '#');
  // The first 70 columns of each row get letters that run on from row to row, so a mix-up of rows
  // or columns would show in the text. The rest stays '#'.
  for (int r = 0; r < height; ++r)
    for (int c = 0; c < 70; ++c)
      cells[static_cast<size_t>(r) * width + static_cast<size_t>(c)] =
          static_cast<char>('a' + (r * 70 + c) % 26);
  const Frame frame(width, height, cells);
  struct Case {
    const char *name;
    Vector where;
    bool centered;
  };
  // The second frame is centred on half its width, which puts its left edge close to column 0. The
  // third starts a million cells to the left, so its visible part comes from deep inside each row.
  for (const Case &c : {Case{"at the window's corner", {0, 0}, false},
                        Case{"centred far to the right", {static_cast<float>(width) / 2, 5}, true},
                        Case{"from far left", {-1.0e6f, 10}, false}}) {
    SCOPED_TRACE(c.name);
    display.swapBuffers();
    forget();
    EXPECT_EQ(display.drawFrame(c.where, frame, c.centered, GREEN, '0', false), 0);
    // The range of columns that can show is 64 + 4 = 68 wide, so no row can contribute more than
    // 68 cells.
    EXPECT_LE(drawn().size(), static_cast<size_t>((64 + 4) * height));
    for (const DrawnCell &cell : drawn())
      EXPECT_TRUE(display.cellShows(cell.column, cell.row)) << cell.column << ", " << cell.row;
  }
  // The frame's own first cells, drawn at the window's corner, read as they should.
  display.swapBuffers();
  forget();
  ASSERT_EQ(display.drawFrame(Vector(0, 0), frame, false, GREEN, '0', false), 0);
  // Starting at column 0, the columns 0 to 65 can show, which is 66 cells in each of the three
  // rows.
  EXPECT_EQ(drawn().size(), static_cast<size_t>(66 * height));
  // Row 1 begins with letter number 70, and 70 % 26 = 18 is 's'.
  EXPECT_EQ(screen->rowOf(display.getFrame(), 1).substr(0, 5), "stuvw");
}

// Strings longer than the window are cut to what it shows, wherever they start.
TEST_F(DisplayTest, ALongStringVisitsOnlyItsVisibleCharacters) {
  const std::string text(10000000, 'z');
  // The starts lie at the left edge, far to the left and near the right edge. From 60 only columns
  // 60 to 65 remain, which is six characters.
  for (float start : {0.0f, -5000.0f, 60.0f}) {
    SCOPED_TRACE(start);
    forget();
    EXPECT_EQ(display.drawString(Vector(start, 2), text, LEFT_JUSTIFIED, CYAN, true), 0);
    EXPECT_LE(drawn().size(), 68u);
    // Without this, drawing nothing at all would satisfy the upper limit and the loop.
    EXPECT_FALSE(drawn().empty());
    for (const DrawnCell &cell : drawn())
      EXPECT_TRUE(display.cellShows(cell.column, cell.row)) << cell.column;
  }
}

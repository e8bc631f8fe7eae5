// Keyboard and mouse as engine events: the key table, the order of one pass's events,
// keys and buttons held over several passes, unknown keys and buttons, pointer positions
// in cells, and closing the window.

#include "EventKeyboard.h"
#include "EventMouse.h"
#include "GameManager.h"
#include "InputManager.h"
#include "Object.h"

#include "TestEngine.h"

#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/Mouse.hpp>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace zv;

namespace {

// A stream writes whole numbers without decimals, "32,12", where std::to_string would write
// 32.000000.
std::string at(float x, float y) {
  std::ostringstream out;
  out << x << "," << y;
  return out.str();
}

// The key stands as its engine number: pressed(A) is "key 31 pressed".
std::string keyboard(Key key, const char *action) {
  return "key " + std::to_string(key) + " " + action;
}
std::string pressed(Key key) {
  return keyboard(key, "pressed");
}
std::string released(Key key) {
  return keyboard(key, "released");
}
std::string down(Key key) {
  return keyboard(key, "down");
}

// Listener and the expected lists both build their lines here, so a change of wording cannot make
// them differ.
std::string mouse(const char *action, MouseButton button, float x, float y) {
  return std::string("mouse ") + action + " " + std::to_string(button) + " at " + at(x, y);
}

// Writes down every keyboard and mouse event it is offered.
class Listener : public Object {
public:
  Listener() { setSolidness(SPECTRAL); }

  int eventHandler(const Event &event) override {
    if (event.getType() == "zv::keyboard") {
      const auto &key = static_cast<const EventKeyboard &>(event);
      // Indexed by the action's value, so the words must stand in the order of the engine's
      // enumeration; an action added there needs a word here, or the index runs past the end.
      const char *actions[] = {"pressed", "released", "down"};
      heard.push_back(keyboard(key.getKey(), actions[key.getKeyboardAction()]));
    } else if (event.getType() == "zv::mouse") {
      const auto &pointer = static_cast<const EventMouse &>(event);
      const char *actions[] = {"clicked", "pressed", "moved"};
      // Kept as numbers as well, so that fractional cells can be compared within a tolerance.
      lastPosition = pointer.getMousePosition();
      heard.push_back(mouse(actions[pointer.getMouseAction()], pointer.getMouseButton(),
                            lastPosition.x, lastPosition.y));
    }
    return 0;
  }

  std::vector<std::string> heard;
  Vector lastPosition;
};

class InputTest : public ::testing::Test {
protected:
  // The events of one pass of input reading.
  std::vector<std::string> pass() {
    // Cleared first, so that the answer holds this pass alone. What the script has queued or holds
    // down is not touched and carries over to later passes.
    listener->heard.clear();
    InputManager::getInstance().getInput();
    return listener->heard;
  }
  using Heard = std::vector<std::string>;

  // Members are made in the order they are declared: the engine has to come first, because player
  // refers to its input and the listener is made with the engine already running.
  TestEngine engine;
  ScriptedInput &player = engine.input();
  Listener *listener = new Listener;
};

TEST(KeyTable, EveryLibraryKeyOfTheTableGivesItsEngineKey) {
  struct Row {
    int code;
    Key key;
  };
  // Codes are plain ints, so that the loops below can add offsets to the first key of a run.
  std::vector<Row> rows = {
      {sf::Keyboard::Space, SPACE},
      {sf::Keyboard::Enter, RETURN},
      {sf::Keyboard::Escape, ESCAPE},
      {sf::Keyboard::Tab, TAB},
      {sf::Keyboard::Left, LEFT_ARROW},
      {sf::Keyboard::Right, RIGHT_ARROW},
      {sf::Keyboard::Up, UP_ARROW},
      {sf::Keyboard::Down, DOWN_ARROW},
      {sf::Keyboard::Hyphen, MINUS},
      {sf::Keyboard::Equal, EQUAL},
      {sf::Keyboard::Tilde, TILDE},
      {sf::Keyboard::Period, PERIOD},
      {sf::Keyboard::Comma, COMMA},
      {sf::Keyboard::Slash, SLASH},
      {sf::Keyboard::LControl, LEFT_CONTROL},
      {sf::Keyboard::RControl, RIGHT_CONTROL},
      {sf::Keyboard::LShift, LEFT_SHIFT},
      {sf::Keyboard::RShift, RIGHT_SHIFT},
      {sf::Keyboard::Num0, NUM0},
  };
  // Both sides number these runs without gaps, so one offset serves both: i = 11 pairs the
  // library's F12 with 19 + 11 = 30, just before A at 31.
  for (int i = 0; i < 12; ++i)
    rows.push_back({sf::Keyboard::F1 + i, static_cast<Key>(F1 + i)});
  for (int i = 0; i < 26; ++i)
    rows.push_back({sf::Keyboard::A + i, static_cast<Key>(A + i)});
  // Zero has a row of its own above, because the library puts it before Num1 while the engine puts
  // it after nine, at 66.
  for (int i = 0; i < 9; ++i)
    rows.push_back({sf::Keyboard::Num1 + i, static_cast<Key>(NUM1 + i)});
  // 19 rows written out and 12 + 26 + 9 = 47 from the loops make 66.
  ASSERT_EQ(rows.size(), 66u); // every engine key from 0 to 66 but 8
  for (const Row &row : rows)
    EXPECT_EQ(InputManager::translateKey(row.code), row.key) << "library code " << row.code;

  // Spot checks of the values the game compares against.
  EXPECT_EQ(SPACE, 0);
  EXPECT_EQ(MINUS, 9);
  EXPECT_EQ(F1, 19);
  EXPECT_EQ(A, 31);
  EXPECT_EQ(Z, 56);
  EXPECT_EQ(NUM1, 57);
  EXPECT_EQ(NUM0, 66);
}

TEST(KeyTable, KeysTheEngineDoesNotKnowAreUndefined) {
  // Besides real keys the list has codes outside the library's range on both sides, -2, KeyCount
  // and 1000, for which there is no table entry to find.
  const std::vector<int> codes = {
      -1,
      sf::Keyboard::Delete,
      sf::Keyboard::LAlt,
      sf::Keyboard::RAlt,
      sf::Keyboard::LSystem,
      sf::Keyboard::Menu,
      sf::Keyboard::LBracket,
      sf::Keyboard::RBracket,
      sf::Keyboard::Semicolon,
      sf::Keyboard::Quote,
      sf::Keyboard::Backslash,
      sf::Keyboard::Backspace,
      sf::Keyboard::PageUp,
      sf::Keyboard::PageDown,
      sf::Keyboard::End,
      sf::Keyboard::Home,
      sf::Keyboard::Insert,
      sf::Keyboard::Add,
      sf::Keyboard::Numpad0,
      sf::Keyboard::Numpad9,
      sf::Keyboard::F13,
      sf::Keyboard::F15,
      sf::Keyboard::Pause,
      sf::Keyboard::KeyCount,
      1000,
      -2,
  };
  // The library's code for Delete is the engine's value for NUM0, so a code handed on untranslated
  // would pass for a valid key.
  EXPECT_EQ(sf::Keyboard::Delete, 66);
  for (int code : codes)
    EXPECT_EQ(InputManager::translateKey(code), UNDEFINED_KEY) << "library code " << code;
}

TEST_F(InputTest, WithEveryKeyHeldEachEngineKeyIsDownOnceInValueOrder) {
  // The library's code for an unrecognised key, -1, included: engine key 8 has none.
  for (int code = sf::Keyboard::Unknown; code < sf::Keyboard::KeyCount; ++code)
    player.holdKey(code);
  // Comparing whole lists checks several things at once: the rising order, that no key comes
  // twice, and that held keys without an engine key give nothing.
  Heard expected;
  for (int key = 0; key <= 66; ++key)
    if (key != 8)
      expected.push_back(down(static_cast<Key>(key)));
  EXPECT_EQ(pass(), expected);
}

// Queued events come out in the order they were queued, and the one of kind OTHER gives nothing.
// Held keys and buttons follow in the engine's order, whatever order they were held in.
TEST_F(InputTest, OnePassDeliversTheQueueThenHeldKeysByValueThenButtons) {
  player.queueKeyPress(sf::Keyboard::P);
  player.queuePointerMove(480, 300);
  player.queueButtonPress(sf::Mouse::Right, 150, 50);
  WindowEvent dropped;
  dropped.kind = WindowEvent::OTHER;
  player.queue(dropped);
  player.queueKeyRelease(sf::Keyboard::Q);
  // By library code A and Num0 come first; by engine key Space and Num1 do.
  for (int code : {sf::Keyboard::A, sf::Keyboard::Num0, sf::Keyboard::Num1, sf::Keyboard::Space})
    player.holdKey(code);
  for (int button : {sf::Mouse::Middle, sf::Mouse::Right, sf::Mouse::Left})
    player.holdButton(button);
  player.setPointer(150, 50);

  // P is queued as pressed but not held, so it gives no down: the script keeps its queue and its
  // held keys apart. A cell is 15 by 25 pixels here, so 480,300 is cell 32,12 and 150,50 is cell
  // 10,2.
  EXPECT_EQ(pass(), (Heard{pressed(P), mouse("moved", UNDEFINED_MOUSE_BUTTON, 32, 12),
                           mouse("clicked", RIGHT, 10, 2), released(Q), down(SPACE), down(A),
                           down(NUM1), down(NUM0), mouse("pressed", LEFT, 10, 2),
                           mouse("pressed", RIGHT, 10, 2), mouse("pressed", MIDDLE, 10, 2)}));
  EXPECT_EQ(player.getPasses(), 1);
}

// Each press is both queued and held, as the two are separate in the script; the queued event
// gives the single "pressed", the held state a "down" at every pass.
TEST_F(InputTest, AKeyHeldOverSeveralPassesIsPressedOnceThenDownUntilReleased) {
  player.queueKeyPress(sf::Keyboard::D);
  player.holdKey(sf::Keyboard::D);
  EXPECT_EQ(pass(), (Heard{pressed(D), down(D)}));
  EXPECT_EQ(pass(), (Heard{down(D)}));
  player.queueKeyPress(sf::Keyboard::A);
  player.holdKey(sf::Keyboard::A);
  // D has been held for longer, yet A comes first by value, 31 against 34.
  EXPECT_EQ(pass(), (Heard{pressed(A), down(A), down(D)}));
  player.queueKeyRelease(sf::Keyboard::D);
  player.releaseKey(sf::Keyboard::D);
  // The release is heard in the same pass in which the downs of D end.
  EXPECT_EQ(pass(), (Heard{released(D), down(A)}));
  player.queueKeyRelease(sf::Keyboard::A);
  player.releaseKey(sf::Keyboard::A);
  EXPECT_EQ(pass(), (Heard{released(A)}));
  EXPECT_EQ(pass(), Heard{});
}

// Presses and releases are passed on from the queue even when the key has no engine value, as
// UNDEFINED_KEY. Held keys are reported by engine value, so this one stays silent in the second
// pass although it is still down.
TEST_F(InputTest, AnUnknownKeyIsPressedAndReleasedUndefinedAndNeverDown) {
  player.queueKeyPress(sf::Keyboard::Delete);
  player.holdKey(sf::Keyboard::Delete);
  EXPECT_EQ(pass(), (Heard{pressed(UNDEFINED_KEY)}));
  EXPECT_EQ(pass(), Heard{});
  player.queueKeyRelease(sf::Keyboard::Delete);
  player.releaseKey(sf::Keyboard::Delete);
  EXPECT_EQ(pass(), (Heard{released(UNDEFINED_KEY)}));
}

// The click comes from the queue and "pressed" from the held state, so the first pass gives both.
// Letting go is heard only as the end of the "pressed" events.
TEST_F(InputTest, AClickIsClickedThenPressedEveryPassWhileHeld) {
  player.queueButtonPress(sf::Mouse::Left, 480, 300);
  player.holdButton(sf::Mouse::Left);
  player.setPointer(480, 300);
  EXPECT_EQ(pass(), (Heard{mouse("clicked", LEFT, 32, 12), mouse("pressed", LEFT, 32, 12)}));
  // The held button reports where the pointer is now.
  player.setPointer(150, 50);
  EXPECT_EQ(pass(), (Heard{mouse("pressed", LEFT, 10, 2)}));
  player.releaseButton(sf::Mouse::Left);
  EXPECT_EQ(pass(), Heard{});
}

TEST_F(InputTest, ASideButtonClicksUndefinedAndIsNeverPressed) {
  for (int button : {sf::Mouse::XButton1, sf::Mouse::XButton2}) {
    // Names the button in a failure message, since both go through the same checks.
    SCOPED_TRACE(button);
    player.queueButtonPress(button, 0, 0);
    player.holdButton(button);
    EXPECT_EQ(pass(), (Heard{mouse("clicked", UNDEFINED_MOUSE_BUTTON, 0, 0)}));
    EXPECT_EQ(pass(), Heard{});
    // Let go, so that the next button starts with nothing held.
    player.releaseButton(button);
  }
}

TEST(PointerCells, PixelsAreTurnedIntoFractionalCells) {
  struct Case {
    int desktopWidth, desktopHeight;
    int x, y;
    float cellX, cellY;
  };
  // The expected values fit cells of 15 by 25 pixels, with as many whole cells as the desktop
  // holds centred on it. At 800 wide, 53 columns take 795 pixels and leave 2.5 on each side, so
  // pixel 400 is (400 - 2.5) / 15 = 26.5. At 700 by 540 the margins are 5 and 7.5, which gives 23
  // and 10.5.
  const std::vector<Case> cases = {
      {960, 600, 480, 300, 32, 12},
      {960, 600, 100, 100, 6.6667f, 4},
      {960, 600, 0, 0, 0, 0},
      {960, 600, 7, 12, 0.4667f, 0.48f},
      {960, 600, 959, 599, 63.9333f, 23.96f},
      {800, 600, 400, 300, 26.5f, 12},
      {700, 540, 350, 270, 23, 10.5f},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.desktopWidth) + " wide, pixel " + at(c.x, c.y));
    // A new engine for each case, as the desktop's size is handed over when it is made; the
    // listener has to be made after it.
    TestEngine engine(TestEngine::Options{c.desktopWidth, c.desktopHeight, false, true});
    Listener *listener = new Listener;
    engine.input().queuePointerMove(c.x, c.y);
    InputManager::getInstance().getInput();
    // Without an event lastPosition would keep its initial value, and the checks below would say
    // nothing about the conversion.
    ASSERT_EQ(listener->heard.size(), 1u);
    // The expected cells are rounded to four decimals, so they are met only within a tolerance:
    // 100 / 15 is 6.66667 against 6.6667.
    EXPECT_NEAR(listener->lastPosition.x, c.cellX, 0.0001);
    EXPECT_NEAR(listener->lastPosition.y, c.cellY, 0.0001);
  }
}

// The close cuts the pass short at once: B stays in the queue, and the held key and button are not
// reported either.
TEST_F(InputTest, ClosingTheWindowEndsTheGameAndLeavesTheRestOfThePassUnread) {
  player.queueKeyPress(sf::Keyboard::A);
  player.queueClose();
  player.queueKeyPress(sf::Keyboard::B);
  player.holdKey(sf::Keyboard::C);
  player.holdButton(sf::Mouse::Left);
  // Checked beforehand, so that the later true can only come from the pass with the close in it.
  EXPECT_FALSE(GameManager::getInstance().getGameOver());
  EXPECT_EQ(pass(), (Heard{pressed(A)}));
  EXPECT_TRUE(GameManager::getInstance().getGameOver());
  // Only B is left: A was delivered, and the close itself has been taken off the queue.
  EXPECT_EQ(player.getPendingCount(), 1u);
  // The next reading takes up where the close left off.
  EXPECT_EQ(pass(), (Heard{pressed(B), down(C), mouse("pressed", LEFT, 0, 0)}));
}

TEST_F(InputTest, AClosedWindowEndsTheRunAfterThatPass) {
  player.queueClose();
  GameManager::getInstance().run();
  EXPECT_EQ(player.getPasses(), 1);
  // The pass that reads the close still shows its frame before the loop ends, hence one frame and
  // not none.
  EXPECT_EQ(engine.surface().getFramesShown(), 1);
}

} // namespace

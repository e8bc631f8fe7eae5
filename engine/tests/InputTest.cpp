// Keyboard and mouse as engine events: the key table, the order of one pass's events,
// keys and buttons held over several passes, unknown keys and buttons, pointer positions
// in cells, and closing the window.

#include "SfmlEvents.h"
#include "SfmlKeys.h"
#include <zv/EventKeyboard.h>
#include <zv/EventMouse.h>
#include <zv/GameManager.h>
#include <zv/InputManager.h>
#include <zv/Object.h>

#include <zv/testing/TestEngine.h>

#include <SFML/Window.hpp>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace zv;

namespace {

// Streams print whole numbers without decimals, so 32 and 12 give "32,12". Fractions are cut to
// six significant digits, which is why fractional positions are compared as numbers elsewhere.
std::string at(float x, float y) {
  std::ostringstream out;
  out << x << "," << y;
  return out.str();
}

// The key appears as its engine value: A, which is 31, gives "key 31 pressed". Listener builds its
// text with this same function, so expected and heard lines differ only if the events do.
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

// The button is written as its number and the position in cells, not pixels.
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
      // actions, pressed, released, down. A further action would need its word here, or the index
      // would run past the end.
      const char *actions[] = {"pressed", "released", "down"};
      heard.push_back(keyboard(key.getKey(), actions[key.getKeyboardAction()]));
    } else if (event.getType() == "zv::mouse") {
      const auto &pointer = static_cast<const EventMouse &>(event);
      const char *actions[] = {"clicked", "pressed", "moved"};
      // Kept as numbers beside the text, for the test that compares fractional cells within a
      // tolerance.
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
    // Reads the input directly, without the game loop, so no step or frame comes with it. The list
    // is cleared first, so what is returned belongs to this pass alone.
    listener->heard.clear();
    InputManager::getInstance().getInput();
    return listener->heard;
  }
  using Heard = std::vector<std::string>;

  // Members are initialised in the order they are declared. The engine must come first: player
  // refers to its input, and the listener is an engine object created once the engine is up.
  TestEngine engine;
  ScriptedInput &player = engine.input();
  Listener *listener = new Listener;
};

TEST(KeyTable, EveryLibraryKeyOfTheTableGivesItsEngineKey) {
  struct Row {
    int code;
    Key key;
  };
  // The library code is an int because the loops below add to it. Zero is listed by hand: the
  // library puts it before 1, the engine after 9.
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
  // The three loops rely on both sides numbering these keys without gaps, so that the same offset
  // leads to the same key: F1 + 3 is F4 on either side.
  for (int i = 0; i < 12; ++i)
    rows.push_back({sf::Keyboard::F1 + i, static_cast<Key>(F1 + i)});
  for (int i = 0; i < 26; ++i)
    rows.push_back({sf::Keyboard::A + i, static_cast<Key>(A + i)});
  for (int i = 0; i < 9; ++i)
    rows.push_back({sf::Keyboard::Num1 + i, static_cast<Key>(NUM1 + i)});
  // 19 rows by hand, 12 function keys, 26 letters and the digits 1 to 9 make 66, so a row dropped
  // by accident is noticed.
  ASSERT_EQ(rows.size(), 66u); // every engine key from 0 to 66 but 8
  for (const Row &row : rows)
    EXPECT_EQ(translateKey(row.code), row.key) << "library code " << row.code;

  // Spot checks of the values the game compares against.
  EXPECT_EQ(SPACE, 0);
  EXPECT_EQ(NOT_A_KEY, 8);
  EXPECT_EQ(MINUS, 9);
  EXPECT_EQ(F1, 19);
  EXPECT_EQ(A, 31);
  EXPECT_EQ(Z, 56);
  EXPECT_EQ(NUM1, 57);
  EXPECT_EQ(NUM0, 66);
}

TEST(KeyTable, KeysTheEngineDoesNotKnowAreUndefined) {
  // Besides real keys without an engine key, the list has codes that name no key: negative ones,
  // KeyCount, which is one past the last, and 1000. The lookup must check its range before it
  // reads a table.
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
  // The library's Delete has the same number as the engine's NUM0. A code passed on without
  // translation would look like a valid key, and this pair would give it away.
  EXPECT_EQ(sf::Keyboard::Delete, 66);
  for (int code : codes)
    EXPECT_EQ(translateKey(code), UNDEFINED_KEY) << "library code " << code;
}

// All keys are held at once and nothing is queued, so what is heard comes from the held keys
// alone: the values 0 to 66 in rising order, less 8.
TEST_F(InputTest, WithEveryKeyHeldEachEngineKeyIsDownOnceInValueOrder) {
  // The undefined key and the value 8, which belongs to no key, included.
  for (int value = UNDEFINED_KEY; value <= MAX_KEY; ++value)
    player.holdKey(static_cast<Key>(value));
  Heard expected;
  for (int key = 0; key <= 66; ++key)
    if (key != 8)
      expected.push_back(down(static_cast<Key>(key)));
  EXPECT_EQ(pass(), expected);
}

TEST_F(InputTest, OnePassDeliversTheQueueThenHeldKeysByValueThenButtons) {
  player.queueKeyPress(P);
  player.queuePointerMove(480, 300);
  player.queueButtonPress(RIGHT, 150, 50);
  // An event of no interest to the engine is skipped without a trace, and reading goes on: the
  // release of Q queued behind it is still heard.
  WindowEvent dropped;
  dropped.kind = WindowEvent::OTHER;
  player.queue(dropped);
  player.queueKeyRelease(Q);
  // Held in another order than the engine's values give.
  for (Key key : {A, NUM0, NUM1, SPACE})
    player.holdKey(key);
  for (MouseButton button : {MIDDLE, RIGHT, LEFT})
    player.holdButton(button);
  player.setPointer(150, 50);

  // The queue comes first, in its own order. Held keys follow by value, SPACE 0, A 31, NUM1 57,
  // NUM0 66, then LEFT, RIGHT and MIDDLE. With cells of 15 x 25 pixels, pixel (480, 300) is cell
  // (32, 12) and (150, 50) is (10, 2).
  EXPECT_EQ(pass(), (Heard{pressed(P), mouse("moved", UNDEFINED_MOUSE_BUTTON, 32, 12),
                           mouse("clicked", RIGHT, 10, 2), released(Q), down(SPACE), down(A),
                           down(NUM1), down(NUM0), mouse("pressed", LEFT, 10, 2),
                           mouse("pressed", RIGHT, 10, 2), mouse("pressed", MIDDLE, 10, 2)}));
  EXPECT_EQ(player.getPasses(), 1);
}

TEST_F(InputTest, AKeyHeldOverSeveralPassesIsPressedOnceThenDownUntilReleased) {
  // In the scripted input a queued press and a held key are separate: queueing alone gives one
  // "pressed", and holdKey() is what makes "down" follow in each pass until releaseKey().
  player.queueKeyPress(D);
  player.holdKey(D);
  EXPECT_EQ(pass(), (Heard{pressed(D), down(D)}));
  EXPECT_EQ(pass(), (Heard{down(D)}));
  player.queueKeyPress(A);
  player.holdKey(A);
  EXPECT_EQ(pass(), (Heard{pressed(A), down(A), down(D)}));
  player.queueKeyRelease(D);
  player.releaseKey(D);
  // D is gone from the held keys by the time they are asked for, so the pass that reports its
  // release does not also report it down.
  EXPECT_EQ(pass(), (Heard{released(D), down(A)}));
  player.queueKeyRelease(A);
  player.releaseKey(A);
  EXPECT_EQ(pass(), (Heard{released(A)}));
  EXPECT_EQ(pass(), Heard{});
}

TEST_F(InputTest, AnUnknownKeyIsPressedAndReleasedUndefinedAndNeverDown) {
  player.queueKeyPress(UNDEFINED_KEY);
  // Holding it changes nothing, because the held keys are asked for by engine value and the
  // undefined key is not among those asked.
  player.holdKey(UNDEFINED_KEY);
  EXPECT_EQ(pass(), (Heard{pressed(UNDEFINED_KEY)}));
  EXPECT_EQ(pass(), Heard{});
  player.queueKeyRelease(UNDEFINED_KEY);
  player.releaseKey(UNDEFINED_KEY);
  EXPECT_EQ(pass(), (Heard{released(UNDEFINED_KEY)}));
}

TEST_F(InputTest, AClickIsClickedThenPressedEveryPassWhileHeld) {
  player.queueButtonPress(LEFT, 480, 300);
  player.holdButton(LEFT);
  player.setPointer(480, 300);
  EXPECT_EQ(pass(), (Heard{mouse("clicked", LEFT, 32, 12), mouse("pressed", LEFT, 32, 12)}));
  // The held button reports where the pointer is now.
  player.setPointer(150, 50);
  EXPECT_EQ(pass(), (Heard{mouse("pressed", LEFT, 10, 2)}));
  player.releaseButton(LEFT);
  EXPECT_EQ(pass(), Heard{});
}

// A tap, down and up again between two passes, is held for the pass that reads it, where
// the pointer is then; a button still held from before is held once all the same.
TEST_F(InputTest, ATapIsHeldForItsPassAlone) {
  // No button is held here; the clicks alone cause the "pressed" events. RIGHT was clicked at (32,
  // 12) but is pressed at (10, 2), where the pointer moved afterwards, and two clicks of LEFT
  // still give one press.
  player.queueButtonPress(RIGHT, 480, 300);
  player.queuePointerMove(150, 50);
  player.queueButtonPress(LEFT, 150, 50);
  player.queueButtonPress(LEFT, 150, 50);
  EXPECT_EQ(pass(),
            (Heard{mouse("clicked", RIGHT, 32, 12), mouse("moved", UNDEFINED_MOUSE_BUTTON, 10, 2),
                   mouse("clicked", LEFT, 10, 2), mouse("clicked", LEFT, 10, 2),
                   mouse("pressed", LEFT, 10, 2), mouse("pressed", RIGHT, 10, 2)}));
  EXPECT_EQ(pass(), Heard{});

  // Held and clicked in the same pass, the button has two reasons to be pressed and is reported
  // once. The undefined button that follows gives its click and no press.
  player.holdButton(MIDDLE);
  player.queueButtonPress(MIDDLE, 150, 50);
  EXPECT_EQ(pass(), (Heard{mouse("clicked", MIDDLE, 10, 2), mouse("pressed", MIDDLE, 10, 2)}));
  player.releaseButton(MIDDLE);
  player.queueButtonPress(UNDEFINED_MOUSE_BUTTON, 0, 0);
  EXPECT_EQ(pass(), (Heard{mouse("clicked", UNDEFINED_MOUSE_BUTTON, 0, 0)}));
}

TEST_F(InputTest, ASideButtonClicksUndefinedAndIsNeverPressed) {
  // A side button comes from the window as the undefined button.
  player.queueButtonPress(UNDEFINED_MOUSE_BUTTON, 0, 0);
  player.holdButton(UNDEFINED_MOUSE_BUTTON);
  EXPECT_EQ(pass(), (Heard{mouse("clicked", UNDEFINED_MOUSE_BUTTON, 0, 0)}));
  EXPECT_EQ(pass(), Heard{});
}

TEST(PointerCells, PixelsAreTurnedIntoFractionalCells) {
  struct Case {
    int desktopWidth, desktopHeight;
    int x, y;
    float cellX, cellY;
  };
  // A pixel is scaled by whole cells over window size. 800 pixels hold 53 full columns of 15, so x
  // = 400 gives 400 * 53 / 800 = 26.5, not 400 / 15. In the last row 46 columns and 21 rows give
  // 23 and 10.5.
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
    SCOPED_TRACE(std::to_string(c.desktopWidth) + " wide, pixel " + std::to_string(c.x) + "," +
                 std::to_string(c.y));
    // The window's size is set when the engine is made, so each row needs an engine of its own,
    // here started at once.
    TestEngine engine(TestEngine::Options{c.desktopWidth, c.desktopHeight, "", {}, true});
    Listener *listener = new Listener;
    engine.input().queuePointerMove(c.x, c.y);
    InputManager::getInstance().getInput();
    ASSERT_EQ(listener->heard.size(), 1u);
    EXPECT_NEAR(listener->lastPosition.x, c.cellX, 0.0001);
    EXPECT_NEAR(listener->lastPosition.y, c.cellY, 0.0001);
  }
}

// Reading stops at the close: B stays in the queue, and the held key and button are not reported
// in that pass. The second pass takes B, then the held ones, the button at (0, 0) because no
// pointer position was set.
TEST_F(InputTest, ClosingTheWindowEndsTheGameAndLeavesTheRestOfThePassUnread) {
  player.queueKeyPress(A);
  player.queueClose();
  player.queueKeyPress(B);
  player.holdKey(C);
  player.holdButton(LEFT);
  EXPECT_FALSE(GameManager::getInstance().getGameOver());
  EXPECT_EQ(pass(), (Heard{pressed(A)}));
  EXPECT_TRUE(GameManager::getInstance().getGameOver());
  EXPECT_EQ(player.getPendingCount(), 1u);
  // The next reading takes up where the close left off.
  EXPECT_EQ(pass(), (Heard{pressed(B), down(C), mouse("pressed", LEFT, 0, 0)}));
}

// No object ends this game; the close read in pass 1 does. That pass still shows its frame.
TEST_F(InputTest, AClosedWindowEndsTheRunAfterThatPass) {
  player.queueClose();
  GameManager::getInstance().run();
  EXPECT_EQ(player.getPasses(), 1);
  EXPECT_EQ(engine.surface().getFramesShown(), 1);
}

} // namespace

// The real window's events keep held keys from the press and release events it takes.
class WindowInputTest : public ::testing::Test {
protected:
  // sf::Event is a union, so the type and the member that belongs to it must be set together. The
  // four false values are the modifier keys.
  WindowEvent take(sf::Event::EventType type, sf::Keyboard::Key code) {
    sf::Event raw;
    raw.type = type;
    raw.key = sf::Event::KeyEvent{code, false, false, false, false};
    return events.translate(raw);
  }
  // The fixed pixel (30, 40) is what the button test expects back unchanged: translation leaves
  // positions in pixels.
  WindowEvent button(sf::Event::EventType type, sf::Mouse::Button code) {
    sf::Event raw;
    raw.type = type;
    raw.mouseButton = sf::Event::MouseButtonEvent{code, 30, 40};
    return events.translate(raw);
  }

  // Shared by all calls within a test, as held keys and buttons build up from one translated event
  // to the next.
  SfmlEvents events;
};

TEST_F(WindowInputTest, AKeyIsHeldFromItsPressToItsReleaseOrALostFocus) {
  EXPECT_FALSE(events.isKeyDown(D));
  const WindowEvent press = take(sf::Event::KeyPressed, sf::Keyboard::D);
  EXPECT_EQ(press.kind, WindowEvent::KEY_PRESS);
  EXPECT_EQ(press.key, D);
  // A second key is held so that the release of D can be seen to end D alone, and so that one key
  // is still down when the focus is lost.
  take(sf::Event::KeyPressed, sf::Keyboard::Num1);
  EXPECT_TRUE(events.isKeyDown(D));
  EXPECT_TRUE(events.isKeyDown(NUM1));
  EXPECT_FALSE(events.isKeyDown(A));

  const WindowEvent release = take(sf::Event::KeyReleased, sf::Keyboard::D);
  EXPECT_EQ(release.kind, WindowEvent::KEY_RELEASE);
  EXPECT_EQ(release.key, D);
  EXPECT_FALSE(events.isKeyDown(D));
  EXPECT_TRUE(events.isKeyDown(NUM1));

  // A key unknown to the engine comes through undefined and is never held.
  EXPECT_EQ(take(sf::Event::KeyPressed, sf::Keyboard::Delete).key, UNDEFINED_KEY);
  EXPECT_FALSE(events.isKeyDown(UNDEFINED_KEY));
  EXPECT_FALSE(events.isKeyDown(static_cast<Key>(8)));

  // Releases made while another window has the keyboard never arrive.
  sf::Event lost;
  lost.type = sf::Event::LostFocus;
  // Losing the focus reaches the engine as an event without meaning; its effect is that the held
  // keys are dropped.
  EXPECT_EQ(events.translate(lost).kind, WindowEvent::OTHER);
  EXPECT_FALSE(events.isKeyDown(NUM1));
}

TEST_F(WindowInputTest, ButtonsComeThroughAsTheEngineNamesThem) {
  struct Case {
    sf::Mouse::Button code;
    MouseButton button;
  };
  for (const Case &c :
       {Case{sf::Mouse::Left, LEFT}, Case{sf::Mouse::Right, RIGHT}, Case{sf::Mouse::Middle, MIDDLE},
        Case{sf::Mouse::XButton1, UNDEFINED_MOUSE_BUTTON},
        Case{sf::Mouse::XButton2, UNDEFINED_MOUSE_BUTTON}}) {
    // Both side buttons become the undefined button, yet keep their kind and position, so a click
    // is still reported.
    const WindowEvent click = button(sf::Event::MouseButtonPressed, c.code);
    EXPECT_EQ(click.kind, WindowEvent::BUTTON_PRESSED);
    EXPECT_EQ(click.button, c.button);
    EXPECT_EQ(click.x, 30);
    EXPECT_EQ(click.y, 40);
    EXPECT_EQ(button(sf::Event::MouseButtonReleased, c.code).kind, WindowEvent::OTHER);
  }
  // A button counts as held only between its press and its release.
  EXPECT_FALSE(events.isPressSeen(LEFT));
  button(sf::Event::MouseButtonPressed, sf::Mouse::Left);
  EXPECT_TRUE(events.isPressSeen(LEFT));
  EXPECT_FALSE(events.isPressSeen(UNDEFINED_MOUSE_BUTTON));
}

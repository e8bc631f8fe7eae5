// Floating texts: how many frames they are seen in, where their characters fall, when
// they are not drawn, and how they leave the world.

#include "GameTestKit.h"

#include "GunTower.h"
#include "LightEnemy.h"
#include <zv/EventOut.h>

#include <functional>

namespace {

using zv::Vector;

// An object that runs something at every step event it receives, and counts them.
class AtEveryStep : public zv::Object {
public:
  explicit AtEveryStep(std::function<void(int)> onStep = nullptr) : action(std::move(onStep)) {
    setSolidness(zv::SPECTRAL);
  }
  int eventHandler(const zv::Event &event) override {
    if (event.getType() != zv::STEP_EVENT)
      return 0;
    ++steps;
    if (action)
      action(static_cast<const zv::EventStep &>(event).getStepCount());
    return 1;
  }
  int steps = 0;

private:
  std::function<void(int)> action;
};

bool showsTextAt(zv::MemorySurface &screen, const std::string &text, Vector at) {
  const int first = static_cast<int>(at.x) - static_cast<int>(text.size() / 2);
  return kit::shownAt(screen, first, static_cast<int>(at.y), text.size()) == text;
}

// ---- Lifetime ------------------------------------------------------------------------

struct LifetimeCase {
  const char *name;
  int lifetime;
  bool madeDuringStep; // else while the input is handled
  int frames;          // in which it is drawn, of 12
};

void PrintTo(const LifetimeCase &c, std::ostream *os) {
  *os << c.name;
}

class Lifetime : public ::testing::TestWithParam<LifetimeCase> {};

TEST_P(Lifetime, CountsTheFramesTheTextIsDrawnIn) {
  const LifetimeCase &c = GetParam();
  kit::Field field;
  const Vector at(20, 5);
  auto make = [&]() { new ScreenText("Pow!", c.lifetime, at, zv::WHITE); };
  if (c.madeDuringStep)
    new AtEveryStep([&](int step) {
      if (step == 1)
        make();
    });
  else
    field.input().setScript([&](int pass) {
      if (pass == 1)
        make();
    });

  int frames = 0;
  for (int i = 0; i < 12; ++i) {
    field.pass();
    frames += showsTextAt(field.screen(), "Pow!", at);
  }

  EXPECT_EQ(frames, c.frames);
  EXPECT_EQ(kit::texts("Pow!").size(), c.lifetime == -1 ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(ScreenText, Lifetime,
                         ::testing::Values(LifetimeCase{"ZeroMadeDuringInput", 0, false, 0},
                                           LifetimeCase{"ZeroMadeDuringStep", 0, true, 1},
                                           LifetimeCase{"TwoMadeDuringInput", 2, false, 2},
                                           LifetimeCase{"TwoMadeDuringStep", 2, true, 3},
                                           LifetimeCase{"FiveMadeDuringStep", 5, true, 6},
                                           LifetimeCase{"TenMadeDuringInput", 10, false, 10},
                                           LifetimeCase{"ForeverMadeDuringStep", -1, true, 12}),
                         kit::ByName());

// A gun tower calls "Pow!" at its first step; the word is seen in the first three frames.
TEST(ScreenText, AShotsWordIsSeenInExactlyThreeFrames) {
  kit::Field field;
  new GunTower(Vector(20, 10));
  Enemy *enemy = new LightEnemy();
  enemy->setHealth(1000);
  enemy->setPosition(Vector(24, 12));

  std::vector<int> seen;
  for (int pass = 1; pass <= 6; ++pass) {
    field.pass();
    if (showsTextAt(field.screen(), "Pow!", Vector(26, 10)))
      seen.push_back(pass);
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

// ---- Placement -----------------------------------------------------------------------

TEST(ScreenText, IsCentredOnItsPositionInItsColour) {
  kit::Field field;
  struct Case {
    const char *text;
    int first;
    int last;
  };
  const Case cases[] = {
      {"Pow!", 18, 21}, {"+1 lvl", 17, 22}, {"+10", 19, 21}, {"Game Over", 16, 24}};
  int row = 2;
  for (const Case &c : cases) {
    new ScreenText(c.text, -1, Vector(20, static_cast<float>(row)), zv::MAGENTA);
    row += 2;
  }
  field.show();
  row = 2;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    const std::string text = c.text;
    EXPECT_EQ(kit::shownAt(field.screen(), c.first, row, text.size()), text);
    EXPECT_EQ(c.last - c.first + 1, static_cast<int>(text.size()));
    EXPECT_EQ(field.screen().cell(c.first - 1, row).character, ' ');
    EXPECT_EQ(field.screen().cell(c.last + 1, row).character, ' ');
    EXPECT_EQ(field.screen().cell(c.first, row).color, zv::MAGENTA);
    row += 2;
  }
}

// A text is drawn only while the one-cell box at its position overlaps the view; while it
// does, the text is drawn whole, moved inside the window.
TEST(ScreenText, IsNotDrawnOnceItsBoxHasLeftTheView) {
  struct Case {
    const char *what;
    float textX;
    float viewLeft;
    int column; // where its seven characters would be seen
    const char *seen;
  };
  const Case cases[] = {
      {"its box touches the right edge", 64, 0, 57, "Need: 7"},
      {"its box is just past the right edge", 64.01f, 0, 57, "       "},
      {"scrolled until its box touches the left edge", 10, 11, 0, "Need: 7"},
      {"scrolled just past it", 10, 11.01f, 0, "       "},
  };
  kit::Field field;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    kit::world().setView(zv::Box(Vector(c.viewLeft, 0), Vector(c.viewLeft + 64, 24)));
    auto *text = new ScreenText("Need: 7", -1, Vector(c.textX, 5), zv::YELLOW);
    field.show();
    EXPECT_EQ(kit::shownAt(field.screen(), c.column, 5, 7), c.seen);
    delete text;
  }
}

// ---- Leaving the world ---------------------------------------------------------------

// Texts whose time is up free themselves in the middle of the step broadcast; the objects
// after them in the list still get the step, and nothing touches the freed texts.
TEST(ScreenText, EndsItsOwnLifeInTheMiddleOfTheStep) {
  kit::Field field;
  auto *first = new ScreenText("a", 0, Vector(5, 5), zv::WHITE);
  auto *second = new ScreenText("b", 0, Vector(6, 5), zv::WHITE);
  auto *counter = new AtEveryStep();
  auto *lasting = new ScreenText("c", 3, Vector(7, 5), zv::WHITE);
  auto *enemy = new LightEnemy();

  field.pass();

  EXPECT_FALSE(kit::inWorld(first));
  EXPECT_FALSE(kit::inWorld(second));
  EXPECT_EQ(counter->steps, 1);
  EXPECT_EQ(lasting->getLifetime(), 2);
  EXPECT_TRUE(kit::inWorld(enemy));
  EXPECT_EQ(lasting->eventHandler(zv::EventStep(2)), 1);
  EXPECT_EQ(lasting->eventHandler(zv::EventOut()), 0);
  EXPECT_EQ(lasting->getLifetime(), 1);
}

TEST(ScreenText, IsAFloatingObjectThatNeverCollides) {
  kit::Field field;
  ScreenText text("+25", 5, Vector(3, 4), zv::YELLOW);
  EXPECT_EQ(text.getType(), "ScreenText");
  EXPECT_EQ(text.getAltitude(), 4);
  EXPECT_EQ(text.getSolidness(), zv::SPECTRAL);
  EXPECT_EQ(text.getBox().corner, Vector(0, 0));
  EXPECT_EQ(text.getBox().farCorner, Vector(1, 1));
  EXPECT_EQ(text.getPosition(), Vector(3, 4));
}

} // namespace

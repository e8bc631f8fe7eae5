// The player's reticle: choosing a kind, building on free places, upgrading towers,
// scrolling the view, ending the game, and how it looks.

#include "GameTestKit.h"

#include "Bank.h"
#include "BeamTower.h"
#include "GunTower.h"
#include "LightEnemy.h"
#include "Reticle.h"
#include "RocketTower.h"
#include "TowerKind.h"
#include <zv/EventKeyboard.h>
#include <zv/EventMouse.h>
#include <zv/Sprite.h>

#include <algorithm>

namespace {

using zv::Vector;

const Vector SPOT(30, 10); // a free place on the screen, away from every view object
const int PRICES[] = {0, 80, 150, 200};

class ReticleField : public ::testing::Test {
protected:
  ReticleField() {
    bank = &Bank::getInstance();
    reticle = new Reticle();
    reticle->setPosition(SPOT);
  }
  void choose(int kind) {
    const zv::Key keys[] = {zv::ESCAPE, zv::NUM1, zv::NUM2, zv::NUM3};
    reticle->handleKeyboard(zv::EventKeyboard(keys[kind], zv::KEY_PRESSED));
    ASSERT_EQ(reticle->getSelectedKind(), kind);
  }
  int mouse(zv::MouseAction action, zv::MouseButton button, Vector where = Vector(0, 0)) {
    return reticle->handleMouse(zv::EventMouse(action, button, where));
  }
  int key(zv::Key which, zv::KeyboardAction action) {
    return reticle->eventHandler(zv::EventKeyboard(which, action));
  }
  static Vector viewCentre() {
    const zv::Box view = kit::world().getView();
    return Vector((view.corner.x + view.farCorner.x) / 2, (view.corner.y + view.farCorner.y) / 2);
  }
  kit::Field field;
  Bank *bank = nullptr;
  Reticle *reticle = nullptr;
};

// ---- The controls --------------------------------------------------------------------

struct ControlCase {
  const char *name;
  int startKind;
  bool isMouse;
  zv::Key key;
  zv::KeyboardAction keyAction;
  zv::MouseAction mouseAction;
  zv::MouseButton button;
  int kindAfter;
  int returns;
  bool endsGame;
};

void PrintTo(const ControlCase &c, std::ostream *os) {
  *os << c.name;
}

ControlCase keyCase(const char *name, int start, zv::Key key, zv::KeyboardAction action, int after,
                    bool ends = false) {
  return {name,  start, false, key, action, zv::UNDEFINED_MOUSE_ACTION, zv::UNDEFINED_MOUSE_BUTTON,
          after, 0,     ends};
}

ControlCase mouseCase(const char *name, int start, zv::MouseAction action, zv::MouseButton button,
                      int after, int returns) {
  return {name,   start,  true,  zv::UNDEFINED_KEY, zv::KEY_PRESSED,
          action, button, after, returns,           false};
}

class Controls : public ReticleField, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(Controls, DoWhatTheirKeyOrButtonSays) {
  const ControlCase &c = GetParam();
  choose(c.startKind);
  zv::GameManager::getInstance().setGameOver(false);

  const int result =
      c.isMouse ? mouse(c.mouseAction, c.button, Vector(5, 5)) : key(c.key, c.keyAction);

  EXPECT_EQ(result, c.returns);
  EXPECT_EQ(reticle->getSelectedKind(), c.kindAfter);
  EXPECT_EQ(zv::GameManager::getInstance().getGameOver(), c.endsGame);
}

INSTANTIATE_TEST_SUITE_P(
    Reticle, Controls,
    ::testing::Values(
        keyCase("OnePressedChoosesTheGun", 0, zv::NUM1, zv::KEY_PRESSED, 1),
        keyCase("TwoReleasedChoosesTheRocket", 0, zv::NUM2, zv::KEY_RELEASED, 2),
        keyCase("ThreeHeldChoosesTheBeam", 1, zv::NUM3, zv::KEY_DOWN, 3),
        keyCase("OneHeldOverAnotherChoice", 3, zv::NUM1, zv::KEY_DOWN, 1),
        keyCase("EscapeReleasedClears", 3, zv::ESCAPE, zv::KEY_RELEASED, 0),
        keyCase("EscapeHeldClears", 2, zv::ESCAPE, zv::KEY_DOWN, 0),
        keyCase("AnotherKeyChangesNothing", 2, zv::B, zv::KEY_PRESSED, 2),
        // With three kinds, 4.
        keyCase("TheDigitAfterTheLastKindIsNoKind", 2,
                static_cast<zv::Key>(zv::NUM1 + TOWER_KIND_COUNT), zv::KEY_PRESSED, 2),
        keyCase("QPressedEndsTheGame", 1, zv::Q, zv::KEY_PRESSED, 1, true),
        keyCase("QReleasedEndsTheGame", 0, zv::Q, zv::KEY_RELEASED, 0, true),
        keyCase("QHeldEndsTheGame", 0, zv::Q, zv::KEY_DOWN, 0, true),
        mouseCase("RightButtonHeldClears", 2, zv::PRESSED, zv::RIGHT, 0, 1),
        mouseCase("MiddleButtonHeldKeepsTheChoice", 2, zv::PRESSED, zv::MIDDLE, 2, 1),
        mouseCase("RightClickKeepsTheChoice", 2, zv::CLICKED, zv::RIGHT, 2, 0),
        mouseCase("LeftClickKeepsTheChoice", 1, zv::CLICKED, zv::LEFT, 1, 0),
        mouseCase("PointerMoveKeepsTheChoice", 3, zv::MOVED, zv::UNDEFINED_MOUSE_BUTTON, 3, 1),
        mouseCase("UnknownMouseActionIsIgnored", 3, zv::UNDEFINED_MOUSE_ACTION, zv::LEFT, 3, 0)),
    kit::ByName());

TEST_F(ReticleField, FollowsThePointerOverTheScrolledWorld) {
  kit::world().setViewPosition(Vector(250, 250));
  const Vector corner = kit::world().getView().corner;
  mouse(zv::MOVED, zv::UNDEFINED_MOUSE_BUTTON, Vector(5.5f, 3.25f));
  EXPECT_EQ(reticle->getPosition(), corner + Vector(5.5f, 3.25f));
  EXPECT_EQ(reticle->eventHandler(zv::EventStep(1)), 0);
}

// ---- Building ------------------------------------------------------------------------

class Building : public ReticleField, public ::testing::WithParamInterface<int> {};

TEST_P(Building, TakesThePriceAndPutsTheTowerUnderTheReticle) {
  const int kind = GetParam();
  choose(kind);

  EXPECT_EQ(mouse(zv::PRESSED, zv::LEFT, SPOT), 1);

  EXPECT_EQ(bank->getValue(), START_MONEY - PRICES[kind]);
  const std::vector<Tower *> towers = kit::all<Tower>();
  ASSERT_EQ(towers.size(), 1u);
  EXPECT_EQ(towers[0]->getPosition(), SPOT);
  const char *types[] = {"", "GunTower", "RocketTower", "BeamTower"};
  EXPECT_EQ(towers[0]->getType(), types[kind]);
  EXPECT_EQ(reticle->getSelectedKind(), 0);

  // The reticle shows its own picture again, over the new tower.
  field.show();
  EXPECT_EQ(field.screen().cell(30, 9).character, '|');
  EXPECT_EQ(field.screen().cell(30, 9).color, zv::RED);
  EXPECT_EQ(field.screen().cell(29, 10).color, zv::RED);
}

// The reason is the reticle's own drawing, no object of the world: a floating text would
// take up the place it names.
TEST_P(Building, WithTooLittleMoneyBuildsNothingAndSaysWhatIsMissing) {
  const int kind = GetParam();
  bank->setValue(PRICES[kind] - 7);
  choose(kind);
  const int objects = kit::world().getObjects().getCount();

  mouse(zv::PRESSED, zv::LEFT, SPOT);

  EXPECT_EQ(bank->getValue(), PRICES[kind] - 7);
  EXPECT_EQ(kit::world().getObjects().getCount(), objects);
  EXPECT_EQ(reticle->getSelectedKind(), kind);
  EXPECT_EQ(reticle->getNotice(), "Need: 7");
  field.show();
  EXPECT_EQ(kit::shownAt(field.screen(), 27, 12, 7), "Need: 7");
  EXPECT_EQ(field.screen().cell(27, 12).color, zv::YELLOW);
}

// While a kind is chosen the reticle shows its tower in white, the price beside it and
// the kind's mark in red.
TEST_P(Building, PreviewsTheChosenKindWithItsPrice) {
  const int kind = GetParam();
  choose(kind);
  field.show();
  const char marks[] = {' ', '>', '=', '+'};
  EXPECT_EQ(field.screen().cell(30, 10).character, marks[kind]);
  EXPECT_EQ(field.screen().cell(30, 10).color, zv::RED);
  const std::string price = "-" + std::to_string(PRICES[kind]);
  EXPECT_EQ(kit::shownAt(field.screen(), 32, 10, price.size()), price);
  EXPECT_EQ(field.screen().cell(32, 10).color, zv::YELLOW);
  EXPECT_EQ(field.screen().cell(29, 10).color, zv::WHITE);
}

std::string kindName(const ::testing::TestParamInfo<int> &info) {
  const char *names[] = {"", "Gun", "Rocket", "Beam"};
  return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Reticle, Building, ::testing::Values(1, 2, 3), kindName);

// Whatever kinds the table holds: each is chosen by its key, previewed with its mark and
// price, and built for that price.
class EachKindOnTheReticle : public ReticleField,
                             public ::testing::WithParamInterface<const TowerKind *> {};

TEST_P(EachKindOnTheReticle, IsChosenByItsKeyPreviewedAndBuiltForItsPrice) {
  const TowerKind &kind = *GetParam();
  const int place =
      static_cast<int>(std::find(TOWER_KINDS, TOWER_KINDS + TOWER_KIND_COUNT, &kind) - TOWER_KINDS);
  bank->setValue(kind.price + 7);

  key(kind.key, zv::KEY_PRESSED);
  ASSERT_EQ(reticle->getSelectedKind(), place + 1);
  field.show();
  EXPECT_EQ(field.screen().cell(30, 10).character, kind.marker);
  EXPECT_EQ(field.screen().cell(30, 10).color, zv::RED);
  const std::string price = "-" + std::to_string(kind.price);
  EXPECT_EQ(kit::shownAt(field.screen(), 32, 10, price.size()), price);
  EXPECT_EQ(field.screen().cell(32, 10).color, zv::YELLOW);

  EXPECT_EQ(mouse(zv::PRESSED, zv::LEFT, SPOT), 1);
  EXPECT_EQ(bank->getValue(), 7);
  const std::vector<Tower *> towers = kit::all<Tower>();
  ASSERT_EQ(towers.size(), 1u);
  EXPECT_EQ(towers[0]->getKind(), &kind);
  EXPECT_EQ(towers[0]->getType(), kind.type);
  EXPECT_EQ(towers[0]->getPosition(), SPOT);
}

INSTANTIATE_TEST_SUITE_P(TowerKinds, EachKindOnTheReticle,
                         ::testing::ValuesIn(TOWER_KINDS, TOWER_KINDS + TOWER_KIND_COUNT),
                         [](const ::testing::TestParamInfo<const TowerKind *> &kind) {
                           return std::string(kind.param->type);
                         });

struct OccupiedCase {
  const char *name;
  int what; // 0 road node, 1 tower, 2 floating text, 3 plain object, 4 enemy, 5 view object
  Vector at;
  bool blocks;
};

void PrintTo(const OccupiedCase &c, std::ostream *os) {
  *os << c.name;
}

class OccupiedPlace : public ReticleField, public ::testing::WithParamInterface<OccupiedCase> {};

// The reticle's box runs from (28.5, 8.5) to (31.5, 11.5); touching counts.
TEST_P(OccupiedPlace, BuildsNothingWhereItsBoxWouldTouchAnything) {
  const OccupiedCase &c = GetParam();
  zv::Object *other = nullptr;
  switch (c.what) {
  case 0:
    other = kit::node(c.at, LEFT_TO_LEFT);
    break;
  case 1:
    other = new GunTower(c.at);
    break;
  case 2:
    other = new ScreenText("Pow!", 2, c.at, zv::WHITE);
    break;
  case 3:
    other = new zv::Object();
    break;
  case 4:
    other = new LightEnemy();
    break;
  default:
    other = new zv::ViewObject();
    break;
  }
  other->setPosition(c.at);
  choose(1);
  const size_t towers = kit::all<Tower>().size();

  mouse(zv::PRESSED, zv::LEFT, SPOT);

  EXPECT_EQ(kit::all<Tower>().size(), towers + (c.blocks ? 0 : 1));
  EXPECT_EQ(bank->getValue(), c.blocks ? START_MONEY : START_MONEY - 80);
  EXPECT_EQ(reticle->getNotice(), c.blocks ? "Not here" : "");
  EXPECT_EQ(reticle->getSelectedKind(), c.blocks ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Reticle, OccupiedPlace,
    ::testing::Values(OccupiedCase{"RoadNodeTouching", 0, Vector(34, 10), true},
                      OccupiedCase{"RoadNodeJustClear", 0, Vector(34.01f, 10), false},
                      OccupiedCase{"TowerTouching", 1, Vector(30, 13), true},
                      OccupiedCase{"TowerJustClear", 1, Vector(30, 13.01f), false},
                      OccupiedCase{"FloatingTextTouching", 2, Vector(31.5f, 10), true},
                      OccupiedCase{"PlainObjectTouching", 3, Vector(27.5f, 11.5f), true},
                      OccupiedCase{"EnemyTouching", 4, Vector(30, 12), true},
                      // The view stands at the world's corner: a view object's place on the
                      // screen is this place of the world.
                      OccupiedCase{"ViewObjectDrawnThere", 5, Vector(30, 10), true}),
    kit::ByName());

// ---- What the reticle tells before and after a press ------------------------------

struct PreviewCase {
  const char *name;
  int money;
  bool roadThere;
  zv::Color price;     // of the "-80" beside the reticle
  const char *refusal; // what a press then says, if it builds nothing
};

void PrintTo(const PreviewCase &c, std::ostream *os) {
  *os << c.name;
}

class Preview : public ReticleField, public ::testing::WithParamInterface<PreviewCase> {};

// The price turns red where a press would build nothing, and the press then says why
// under the reticle, for ten steps.
TEST_P(Preview, ShowsThePriceInRedWhereABuildFailsAndThePressSaysWhy) {
  const PreviewCase &c = GetParam();
  bank->setValue(c.money);
  if (c.roadThere)
    kit::node(SPOT + Vector(2, 0), LEFT_TO_LEFT);
  choose(1);
  field.show();
  EXPECT_EQ(kit::shownAt(field.screen(), 32, 10, 3), "-80");
  EXPECT_EQ(field.screen().cell(32, 10).color, c.price);

  mouse(zv::PRESSED, zv::LEFT, SPOT);
  EXPECT_EQ(reticle->getNotice(), c.refusal);
  if (*c.refusal == '\0')
    return;
  const std::string said = c.refusal;
  const int from = 30 - static_cast<int>(said.size() / 2);
  for (int step = 1; step <= 10; ++step) {
    field.show();
    ASSERT_EQ(kit::shownAt(field.screen(), from, 12, said.size()), said) << "step " << step;
    EXPECT_EQ(field.screen().cell(from, 12).color, zv::YELLOW);
    reticle->eventHandler(zv::EventStep(step));
  }
  field.show();
  EXPECT_EQ(kit::shownAt(field.screen(), from, 12, said.size()), std::string(said.size(), ' '));
}

INSTANTIATE_TEST_SUITE_P(
    Reticle, Preview,
    ::testing::Values(PreviewCase{"BuildsHere", 80, false, zv::YELLOW, ""},
                      PreviewCase{"TooLittleMoney", 79, false, zv::RED, "Need: 1"},
                      PreviewCase{"OnTheRoad", 200, true, zv::RED, "Not here"},
                      PreviewCase{"OnTheRoadAndPoor", 10, true, zv::RED, "Not here"}),
    kit::ByName());

// The HUD's boxes take their cells of the screen, wherever the view stands: a tower there
// would stand unseen under them. A tower drawn next to a box takes none of its cells, so a
// place that only touches a box is free; one that reaches a hundredth of a cell into it is
// not. The boxes' edges lie on half cells, as do the 3 x 3 reticle's when it stands on a
// whole cell, where the pointer puts it.
TEST_F(ReticleField, NoTowerIsBuiltWhereTheHudIsDrawn) {
  kit::world().setViewPosition(Vector(250, 250));
  const Vector corner = kit::world().getView().corner;
  // On a whole cell, as on a screen whose width is a multiple of 6 columns (84 at 1260
  // pixels): the box's edges lie on half cells.
  bank->setPosition(Vector(53, 22));
  field.show();
  const zv::Box money = bank->getScreenBox();
  struct Case {
    const char *name;
    Vector onScreen;
    bool free;
  };
  const float left = money.corner.x;
  const float right = money.farCorner.x;
  const float top = money.corner.y;
  const float bottom = money.farCorner.y;
  const float x = right - 3.5f; // a column of the box
  const float y = top + 1.5f;   // its middle row
  const float half = 1.5f;      // of the reticle's box
  for (const Case &c :
       {Case{"OnTheMoney", Vector(x, y), false}, Case{"OverItsTopEdge", Vector(x, top), false},
        Case{"OneColumnOverItsLeftEdge", Vector(left + 0.5f, y), false},
        Case{"TouchingItsLeftEdge", Vector(left - half, y), true},
        Case{"JustOverItsLeftEdge", Vector(left - half + 0.01f, y), false},
        Case{"TouchingItsRightEdge", Vector(right + half, y), true},
        Case{"JustOverItsRightEdge", Vector(right + half - 0.01f, y), false},
        Case{"TouchingItsTopEdge", Vector(x, top - half), true},
        Case{"JustOverItsTopEdge", Vector(x, top - half + 0.01f), false},
        Case{"TouchingItsBottomEdge", Vector(x, bottom + half), true},
        Case{"JustOverItsBottomEdge", Vector(x, bottom + half - 0.01f), false},
        Case{"TouchingItsTopLeftCorner", Vector(left - half, top - half), true},
        Case{"AboveIt", Vector(x, top - half - 0.5f), true}}) {
    SCOPED_TRACE(c.name);
    const zv::Box place = zv::getWorldBox(reticle, corner + c.onScreen);
    EXPECT_EQ(reticle->isPlaceFree(place), c.free);
  }
  // The box is the money's text on the screen.
  const int row = static_cast<int>(y);
  const int first = static_cast<int>(left + 0.5f);
  const int last = static_cast<int>(right - 0.5f);
  EXPECT_EQ(field.screen().cell(first, row).character, '|');
  EXPECT_EQ(field.screen().cell(last, row).character, '|');
  EXPECT_EQ(field.screen().cell(last + 1, row).character, ' ');

  // Through the input: the reticle pressed on the money's box builds nothing.
  reticle->setPosition(corner + Vector(x, y));
  choose(1);
  mouse(zv::PRESSED, zv::LEFT, reticle->getPosition());
  EXPECT_EQ(bank->getValue(), START_MONEY);
  EXPECT_EQ(reticle->getNotice(), "Not here");
}

// The dots of a ring stand range cells from its centre, all round.
void expectRing(zv::MemorySurface &screen, Vector centre, float range) {
  int dots = 0;
  for (int y = 0; y < screen.getRows(); ++y)
    for (int x = 0; x < screen.getColumns(); ++x)
      if (screen.cell(x, y).character == '.') {
        ++dots;
        const float distance =
            (Vector(static_cast<float>(x), static_cast<float>(y)) - centre).getLength();
        EXPECT_NEAR(distance, range, 0.75f) << "dot at " << x << ", " << y;
      }
  EXPECT_GE(dots, 8);
}

TEST_P(Building, ShowsTheKindsRangeAsARingOfDots) {
  const int kind = GetParam();
  reticle->setPosition(Vector(32, 12));
  choose(kind);
  field.show();
  const float ranges[] = {0, 10, 20, 15};
  expectRing(field.screen(), Vector(32, 12), ranges[kind]);
}

// Where the text stands on the last frame, and in which colour; column -1 when nowhere.
struct Found {
  int column = -1, row = -1;
  zv::Color color = zv::BLACK;
};
Found findOnScreen(zv::MemorySurface &screen, const std::string &text) {
  Found found;
  for (int y = 0; y < screen.getRows() && found.column < 0; ++y) {
    const size_t at = screen.row(y).find(text);
    if (at != std::string::npos)
      found = Found{static_cast<int>(at), y, screen.cell(static_cast<int>(at), y).color};
  }
  return found;
}

// With no kind chosen, the reticle over a tower shows its reach and, in its panel, its
// next level's price: yellow while the money holds it, red when not.
TEST_F(ReticleField, OverATowerShowsItsRangeAndTheNextLevelsPrice) {
  Tower *tower = new GunTower(Vector(32, 12));
  reticle->setPosition(Vector(32, 12));
  field.show();
  expectRing(field.screen(), Vector(32, 12), 10);
  Found price = findOnScreen(field.screen(), "Next level, 120");
  EXPECT_GT(price.row, 12); // below it
  EXPECT_EQ(price.color, zv::YELLOW);

  mouse(zv::CLICKED, zv::LEFT, reticle->getPosition());
  ASSERT_EQ(tower->getLevel(), 1);
  field.show();
  price = findOnScreen(field.screen(), "Next level, 180");
  EXPECT_GT(price.row, 12);
  EXPECT_EQ(price.color, zv::RED); // 80 left

  reticle->setPosition(Vector(40, 12));
  field.show();
  EXPECT_FALSE(field.screen().shows("180"));
  EXPECT_FALSE(field.screen().shows("."));
}

// ---- Upgrading by clicking -----------------------------------------------------------

class ClickUpgrade : public ReticleField, public ::testing::WithParamInterface<zv::MouseButton> {};

TEST_P(ClickUpgrade, WithNoKindChosenAnyButtonUpgradesTheTowerUnderTheReticle) {
  Tower *tower = new GunTower(SPOT);

  EXPECT_EQ(mouse(zv::CLICKED, GetParam(), SPOT), 0);

  EXPECT_EQ(tower->getLevel(), 1);
  EXPECT_EQ(bank->getValue(), START_MONEY - 120);
  const std::vector<ScreenText *> shown = kit::texts("+1 lvl");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->getPosition(), SPOT + Vector(6, 0));
  EXPECT_EQ(shown[0]->getLifetime(), 10);
  EXPECT_EQ(shown[0]->getColor(), zv::YELLOW);
}

std::string buttonName(const ::testing::TestParamInfo<zv::MouseButton> &info) {
  const char *names[] = {"Undefined", "Left", "Right", "Middle"};
  return names[info.param + 1];
}

INSTANTIATE_TEST_SUITE_P(Reticle, ClickUpgrade,
                         ::testing::Values(zv::LEFT, zv::RIGHT, zv::MIDDLE,
                                           zv::UNDEFINED_MOUSE_BUTTON),
                         buttonName);

TEST_F(ReticleField, ClickUpgradesOnlyTowersWhoseBoxHoldsTheReticle) {
  struct Case {
    float dx;
    bool upgrades;
  };
  for (const Case &c : {Case{1.5f, true}, Case{-1.5f, true}, Case{1.51f, false}}) {
    SCOPED_TRACE(::testing::Message() << "reticle " << c.dx << " cells beside the tower");
    bank->setValue(1000);
    Tower *tower = new GunTower(SPOT + Vector(c.dx, 0));
    mouse(zv::CLICKED, zv::LEFT, SPOT);
    EXPECT_EQ(tower->getLevel(), c.upgrades ? 1 : 0);
    delete tower;
  }
}

TEST_F(ReticleField, ClickWithAKindChosenUpgradesNothing) {
  Tower *tower = new GunTower(SPOT);
  choose(2);
  mouse(zv::CLICKED, zv::LEFT, SPOT);
  EXPECT_EQ(tower->getLevel(), 0);
  EXPECT_EQ(bank->getValue(), START_MONEY);
  EXPECT_TRUE(kit::texts("+1 lvl").empty());
}

TEST_F(ReticleField, ARefusedUpgradeShowsWhatItNeedsAndNoLevel) {
  Tower *tower = new GunTower(SPOT);
  bank->setValue(100);
  mouse(zv::CLICKED, zv::LEFT, SPOT);
  EXPECT_EQ(tower->getLevel(), 0);
  EXPECT_EQ(bank->getValue(), 100);
  EXPECT_TRUE(kit::texts("+1 lvl").empty());
  EXPECT_EQ(kit::texts("Need: 120").size(), 1u);
}

// ---- Through the input, pass by pass -------------------------------------------------

TEST_F(ReticleField, HoldingOneAfterAPurchaseChoosesTheGunAgain) {
  field.input().holdKey(zv::NUM1);
  field.input().holdButton(zv::LEFT);
  field.input().queuePointerMove(pixelX(30), pixelY(10));

  field.pass();
  EXPECT_EQ(kit::all<Tower>().size(), 1u);
  EXPECT_EQ(reticle->getSelectedKind(), 0);

  field.pass();
  EXPECT_EQ(reticle->getSelectedKind(), 1);
  EXPECT_EQ(kit::all<Tower>().size(), 1u); // its own tower now stands there
  EXPECT_EQ(bank->getValue(), START_MONEY - 80);
}

// Within one pass the pointer moves first, then the held key chooses, then the held
// button builds: dragging builds a tower at every free place as long as money lasts.
TEST_F(ReticleField, DraggingWithOneAndTheLeftButtonBuildsAlongTheWay) {
  bank->setValue(1000);
  field.input().holdKey(zv::NUM1);
  field.input().holdButton(zv::LEFT);
  field.input().setScript([&](int pass) {
    field.input().queuePointerMove(pixelX(3.0f + 2.0f * static_cast<float>(pass)), pixelY(10));
  });

  field.passes(28); // the pointer runs from cell 5 to cell 59

  std::vector<float> xs;
  for (Tower *tower : kit::all<Tower>())
    xs.push_back(tower->getPosition().x);
  std::vector<float> expected;
  for (int i = 0; i < 12; ++i) // each tower leaves the next place free two cells on
    expected.push_back(
        zv::InputManager::pixelsToCells(pixelX(5.0f + 4.0f * static_cast<float>(i)), pixelY(10)).x);
  EXPECT_EQ(xs, expected);
  EXPECT_EQ(bank->getValue(), 1000 - 12 * 80);
}

// With no kind chosen the reticle shows its second picture in every frame in which a
// button is held, and its first otherwise.
TEST_F(ReticleField, ShowsItsPressedPictureWhileAButtonIsHeld) {
  field.input().queuePointerMove(pixelX(30), pixelY(10));
  struct Case {
    zv::MouseButton button; // none, or the one held
    char corner;
  };
  const zv::MouseButton none = zv::UNDEFINED_MOUSE_BUTTON;
  for (const Case &c : {Case{none, ' '}, Case{zv::LEFT, '\\'}, Case{none, ' '},
                        Case{zv::RIGHT, '\\'}, Case{zv::MIDDLE, '\\'}, Case{none, ' '}}) {
    SCOPED_TRACE(::testing::Message() << "button " << c.button);
    if (c.button != none)
      field.input().holdButton(c.button);
    field.pass();
    if (c.button != none)
      field.input().releaseButton(c.button);
    EXPECT_EQ(field.screen().cell(29, 9).character, c.corner);
    EXPECT_EQ(reticle->getSpriteIndex(), 0);
  }
}

// ---- Scrolling -----------------------------------------------------------------------

struct ScrollCase {
  const char *name;
  zv::Key key;
  zv::KeyboardAction action;
  Vector centre; // of the view before
  Vector moves;  // of the view's centre, and of the reticle with it
};

void PrintTo(const ScrollCase &c, std::ostream *os) {
  *os << c.name;
}

class Scrolling : public ReticleField, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(Scrolling, MovesTheViewAndKeepsTheReticleInItsScreenPlace) {
  const ScrollCase &c = GetParam();
  kit::world().setViewPosition(c.centre);
  ASSERT_EQ(viewCentre(), c.centre);
  const Vector start = viewCentre() + Vector(3, 2);
  reticle->setPosition(start);

  EXPECT_EQ(key(c.key, c.action), 0);

  EXPECT_EQ(viewCentre(), c.centre + c.moves);
  EXPECT_EQ(reticle->getPosition(), start + c.moves);
}

INSTANTIATE_TEST_SUITE_P(
    Reticle, Scrolling,
    ::testing::Values(
        ScrollCase{"AHeldScrollsLeft", zv::A, zv::KEY_DOWN, Vector(250, 250), Vector(-1, 0)},
        ScrollCase{"DHeldScrollsRight", zv::D, zv::KEY_DOWN, Vector(250, 250), Vector(1, 0)},
        ScrollCase{"WHeldScrollsUp", zv::W, zv::KEY_DOWN, Vector(250, 250), Vector(0, -0.5f)},
        ScrollCase{"SHeldScrollsDown", zv::S, zv::KEY_DOWN, Vector(250, 250), Vector(0, 0.5f)},
        ScrollCase{"APressedDoesNotScroll", zv::A, zv::KEY_PRESSED, Vector(250, 250), Vector(0, 0)},
        ScrollCase{"SReleasedDoesNotScroll", zv::S, zv::KEY_RELEASED, Vector(250, 250),
                   Vector(0, 0)},
        ScrollCase{"AAtTheLeftEdge", zv::A, zv::KEY_DOWN, Vector(32, 250), Vector(0, 0)},
        ScrollCase{"AHalfACellFromTheLeftEdge", zv::A, zv::KEY_DOWN, Vector(32.5f, 250),
                   Vector(-0.5f, 0)},
        ScrollCase{"WAtTheTopEdge", zv::W, zv::KEY_DOWN, Vector(250, 12), Vector(0, 0)},
        ScrollCase{"DAtTheRightEdge", zv::D, zv::KEY_DOWN, Vector(468, 250), Vector(0, 0)},
        ScrollCase{"SAtTheBottomEdge", zv::S, zv::KEY_DOWN, Vector(250, 488), Vector(0, 0)}),
    kit::ByName());

} // namespace

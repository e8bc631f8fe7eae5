// Every text the game draws stands wholly inside the window, off its last row (which
// shows only the top of its characters) and clear of the HUD's boxes, on a cleared
// background: at the window's four edges and on desktops from 800 x 600 to 3840 x 2160.
// "Game Over" and "Paused" stand in frames; the HUD's bottom box is drawn whole; a
// refusal goes at the next action; a tower's values show by the reticle.

#include "GameTestKit.h"

#include "Bank.h"
#include "BeamTower.h"
#include "GunTower.h"
#include "Health.h"
#include "Reticle.h"
#include "RocketTower.h"
#include "TowerKind.h"
#include "TowerStats.h"
#include <zv/EventKeyboard.h>
#include <zv/EventMouse.h>
#include <zv/EventView.h>
#include <zv/ViewObject.h>

#include <tuple>

namespace {

using zv::Vector;

struct Desktop {
  const char *name;
  int width, height;
};

const Desktop DESKTOPS[] = {{"Desktop800x600", 800, 600},
                            {"Desktop1366x768", 1366, 768},
                            {"Desktop1920x1080", 1920, 1080},
                            {"Desktop3840x2160", 3840, 2160}};

struct Place {
  int column = -1, row = -1;
};

// Where the text first stands whole on the last frame; column -1 when nowhere.
Place find(zv::MemorySurface &screen, const std::string &text) {
  for (int y = 0; y < screen.getRows(); ++y) {
    const size_t at = screen.row(y).find(text);
    if (at != std::string::npos)
      return Place{static_cast<int>(at), y};
  }
  return Place{};
}

// Whether a HUD box covers one of the cells from column to column + length - 1 on row.
bool onHud(int column, int row, int length) {
  for (const zv::ViewObject *hud : kit::all<zv::ViewObject>()) {
    const zv::Box box = hud->getScreenBox();
    if (static_cast<float>(column) - 0.5f < box.farCorner.x &&
        box.corner.x < static_cast<float>(column + length) - 0.5f &&
        static_cast<float>(row) - 0.5f < box.farCorner.y &&
        box.corner.y < static_cast<float>(row) + 0.5f)
      return true;
  }
  return false;
}

// The playing field as play begins on the desktop, the road and the HUD in place.
class Desktops : public ::testing::TestWithParam<Desktop> {
protected:
  Desktops() : engine(ZorvanEngine::Options{GetParam().width, GetParam().height, true, true}) {
    kit::world().setBoundary(zv::Box(Vector(0, 0), Vector(500, 500)));
    loadResources();
    populateWorld();
    reticle = kit::all<Reticle>().at(0);
  }
  void show() {
    kit::world().draw();
    zv::DisplayManager::getInstance().swapBuffers();
  }
  int columns() const { return zv::DisplayManager::getInstance().getHorizontal(); }
  int rows() const { return zv::DisplayManager::getInstance().getVertical(); }
  Vector corner() const { return kit::world().getView().corner; }
  // The text found whole, on a row that shows whole, clear of the HUD.
  void expectInside(const std::string &text) {
    const Place place = find(engine.surface(), text);
    if (place.column < 0)
      for (int y = 0; y < rows(); ++y)
        ADD_FAILURE() << engine.surface().row(y);
    ASSERT_GE(place.column, 0) << "'" << text << "' is not shown whole";
    EXPECT_LT(place.row, rows() - 1) << "on the window's last row";
    EXPECT_FALSE(onHud(place.column, place.row, static_cast<int>(text.size())))
        << "at " << place.column << ", " << place.row;
  }

  ZorvanEngine engine;
  Reticle *reticle = nullptr;
};

// A floating text at each edge of the view (the road drawn under some of them: its
// cells are cleared, so the text reads as it is).
TEST_P(Desktops, FloatingTextsStandInsideTheWindowAtItsFourEdges) {
  const float w = static_cast<float>(columns());
  const float h = static_cast<float>(rows());
  const struct {
    const char *edge;
    Vector at; // on the screen
  } edges[] = {{"left", Vector(0, h / 2)},
               {"right", Vector(w, h / 2)},
               {"top, on the Wave box", Vector(w / 2, 0)},
               {"bottom", Vector(w / 2, h - 1)},
               {"bottom right, on the Money box", Vector(w * 5 / 6, h - 2)},
               {"top left, on the Health box", Vector(0, 0)}};
  for (const auto &edge : edges) {
    SCOPED_TRACE(edge.edge);
    auto *text = new ScreenText("Need: 120", -1, corner() + edge.at, zv::YELLOW);
    show();
    expectInside("Need: 120");
    delete text;
  }
}

// The reticle's refusal, its price and a chosen kind's panel, at the left edge and at the
// bottom right.
TEST_P(Desktops, TheReticlesTextsStandInsideTheWindow) {
  const float w = static_cast<float>(columns());
  const float h = static_cast<float>(rows());
  for (const Vector at : {Vector(0, h / 2), Vector(w - 1, h - 1)}) {
    SCOPED_TRACE(std::to_string(at.x) + ", " + std::to_string(at.y));
    reticle->setPosition(corner() + at);
    reticle->handleKeyboard(zv::EventKeyboard(zv::NUM3, zv::KEY_PRESSED));
    Bank::getInstance().setValue(10);
    reticle->handleMouse(zv::EventMouse(zv::PRESSED, zv::LEFT, at));
    ASSERT_FALSE(reticle->getNotice().empty());
    show();
    expectInside(reticle->getNotice());
    expectInside("-200");
    expectInside("Beam tower, level 0, price 200");
    expectInside("Next level, 300");
  }
}

TEST_P(Desktops, GameOverAndTheSummaryStandInAFrameInTheMiddle) {
  Health *health = kit::all<Health>().at(0);
  health->setValue(1);
  kit::world().onEvent(zv::EventView("Health", -1));
  show();
  zv::MemorySurface &screen = engine.surface();
  const Place title = find(screen, "Game Over");
  ASSERT_GE(title.column, 0);
  // The title on the middle row, centred on the middle column as the text is.
  EXPECT_EQ(title.row, rows() / 2);
  EXPECT_EQ(title.column, columns() / 2 - 4);
  // The frame: a bar and a blank either side of the lines, an edge above and below.
  int left = title.column, right = title.column;
  while (left > 0 && screen.cell(left, title.row).character != '|')
    --left;
  while (right < columns() - 1 && screen.cell(right, title.row).character != '|')
    ++right;
  ASSERT_EQ(screen.cell(left, title.row).character, '|');
  ASSERT_EQ(screen.cell(right, title.row).character, '|');
  int bottom = title.row + 1;
  while (bottom < rows() - 1 && screen.cell(left, bottom).character == '|')
    ++bottom;
  const std::string edge = "+" + std::string(static_cast<size_t>(right - left - 1), '-') + "+";
  EXPECT_EQ(kit::shownAt(screen, left, title.row - 1, edge.size()), edge);
  EXPECT_EQ(kit::shownAt(screen, left, bottom, edge.size()), edge);
  EXPECT_LT(bottom, rows() - 1);
  // Under a blank row (the road and the reticle cleared from it), the summary's parts,
  // on one line where it fits.
  EXPECT_EQ(kit::shownAt(screen, left + 1, title.row + 1, edge.size() - 2),
            std::string(edge.size() - 2, ' '));
  const std::string summary = "Waves held: 0   Enemies destroyed: 0   Towers built: 0";
  const bool oneLine = static_cast<int>(summary.size()) + 4 <= columns();
  EXPECT_EQ(find(screen, summary).row, oneLine ? title.row + 2 : -1);
  for (const char *part : {"Waves held: 0", "Enemies destroyed: 0", "Towers built: 0"}) {
    const Place place = find(screen, part);
    EXPECT_GT(place.row, title.row + 1) << part;
    EXPECT_LT(place.row, bottom) << part;
    EXPECT_GT(place.column, left) << part;
  }
  EXPECT_EQ(screen.cell(title.column, title.row).color, zv::YELLOW);
}

TEST_P(Desktops, PausedStandsInAFrameInTheMiddle) {
  reticle->handleKeyboard(zv::EventKeyboard(zv::SPACE, zv::KEY_PRESSED));
  show();
  zv::MemorySurface &screen = engine.surface();
  const Place word = find(screen, "| Paused |");
  ASSERT_GE(word.column, 0);
  EXPECT_EQ(word.row, rows() / 2);
  EXPECT_EQ(word.column + 2, columns() / 2 - 3);
  EXPECT_EQ(kit::shownAt(screen, word.column, word.row - 1, 10), "+--------+");
  EXPECT_EQ(kit::shownAt(screen, word.column, word.row + 1, 10), "+--------+");
}

// The Money box's lower edge stands on the row above the window's last.
TEST_P(Desktops, TheHudsBottomBoxIsDrawnWhole) {
  show();
  const Place money = find(engine.surface(), "| Money 200 |");
  ASSERT_GE(money.column, 0);
  EXPECT_EQ(money.row, rows() - 3);
  EXPECT_EQ(kit::shownAt(engine.surface(), money.column, money.row + 1, 13), "+-----------+");
}

INSTANTIATE_TEST_SUITE_P(Screens, Desktops, ::testing::ValuesIn(DESKTOPS), kit::ByName());

// ---- A refusal goes at the next action -------------------------------------------------

class Refusal : public ::testing::Test {
protected:
  Refusal() {
    Bank::getInstance();
    reticle = new Reticle();
    new GunTower(Vector(20, 12));
    reticle->setPosition(Vector(20, 12));
    reticle->handleKeyboard(zv::EventKeyboard(zv::NUM1, zv::KEY_PRESSED));
    reticle->handleMouse(zv::EventMouse(zv::PRESSED, zv::LEFT, Vector(20, 12)));
  }
  kit::Field field;
  Reticle *reticle = nullptr;
};

TEST_F(Refusal, StaysThroughTheReleaseOfItsPress) {
  ASSERT_EQ(reticle->getNotice(), "Not here");
  reticle->handleMouse(zv::EventMouse(zv::CLICKED, zv::LEFT, Vector(20, 12)));
  EXPECT_EQ(reticle->getNotice(), "Not here");
}

TEST_F(Refusal, GoesWhenABuildSucceedsWhilePaused) {
  reticle->handleKeyboard(zv::EventKeyboard(zv::SPACE, zv::KEY_PRESSED));
  ASSERT_TRUE(zv::GameManager::getInstance().isPaused());
  reticle->handleMouse(zv::EventMouse(zv::PRESSED, zv::LEFT, Vector(20, 12)));
  ASSERT_EQ(reticle->getNotice(), "Not here");
  reticle->setPosition(Vector(40, 12));
  reticle->handleMouse(zv::EventMouse(zv::PRESSED, zv::LEFT, Vector(40, 12)));
  EXPECT_EQ(kit::all<GunTower>().size(), 2u);
  EXPECT_EQ(reticle->getNotice(), "");
  field.show();
  EXPECT_FALSE(field.screen().shows("Not here"));
}

TEST_F(Refusal, GoesAtTheNextKeyPressedButNotWhileOneIsHeld) {
  reticle->handleKeyboard(zv::EventKeyboard(zv::NUM1, zv::KEY_DOWN));
  EXPECT_EQ(reticle->getNotice(), "Not here");
  reticle->handleKeyboard(zv::EventKeyboard(zv::NUM2, zv::KEY_PRESSED));
  EXPECT_EQ(reticle->getNotice(), "");
}

// A refused upgrade's price goes too, though its text keeps its place in the world.
TEST_F(Refusal, AnUpgradesPriceGoesAtTheNextAction) {
  reticle->handleKeyboard(zv::EventKeyboard(zv::ESCAPE, zv::KEY_PRESSED));
  Bank::getInstance().setValue(100);
  reticle->handleMouse(zv::EventMouse(zv::CLICKED, zv::LEFT, Vector(20, 12)));
  ASSERT_EQ(kit::texts("Need: 120").size(), 1u);
  field.show();
  EXPECT_TRUE(field.screen().shows("Need: 120"));
  reticle->handleMouse(zv::EventMouse(zv::CLICKED, zv::LEFT, Vector(20, 12)));
  field.show();
  ASSERT_EQ(kit::texts("Need: 120").size(), 2u);
  EXPECT_TRUE(kit::texts("Need: 120")[0]->isDismissed());
  EXPECT_FALSE(kit::texts("Need: 120")[1]->isDismissed());

  reticle->handleKeyboard(zv::EventKeyboard(zv::SPACE, zv::KEY_PRESSED));
  field.show();
  EXPECT_FALSE(field.screen().shows("Need: 120"));
  EXPECT_EQ(kit::texts("Need: 120").size(), 2u);
}

// ---- What a tower does --------------------------------------------------------------

struct StatsCase {
  const char *name;
  int kind; // its key, 1 to 3
  std::vector<std::string> lines;
};

// The kinds' values (damage, range, cooldown in steps, a shot every cooldown + 1 steps of
// 33 ms), and the first level's: 1.5 times the price, half the damage more, the range and
// the cooldown changed by the kind's steps.
const StatsCase KINDS[] = {
    {"Gun",
     1,
     {"Gun tower, level 0, price 80", "Damage 2, range 10, a shot every 198 ms",
      "Next level, 120: damage 3 (+1), every 165 ms (-33)"}},
    {"Rocket",
     2,
     {"Rocket tower, level 0, price 150", "Damage 15, range 20, a shot every 693 ms",
      "Next level, 225: damage 22 (+7), range 25 (+5), every 594 ms (-99)"}},
    {"Beam",
     3,
     {"Beam tower, level 0, price 200", "Damage 10, range 15, a shot every 363 ms",
      "Next level, 300: damage 15 (+5), range 18 (+3), every 297 ms (-66)"}},
};

void PrintTo(const StatsCase &c, std::ostream *os) {
  *os << c.name;
}

class KindChosen : public ::testing::TestWithParam<StatsCase> {
protected:
  kit::Field field;
};

TEST_P(KindChosen, ShowsTheKindsValuesAndItsFirstLevelBelowTheReticle) {
  std::vector<std::string> texts;
  for (const PanelLine &line : kindStats(*TOWER_KINDS[GetParam().kind - 1]))
    texts.push_back(line.text);
  EXPECT_EQ(texts, GetParam().lines);

  // On the screen, 64 columns, framed from 3 rows below the reticle; a line too wide
  // goes on in the next.
  Bank::getInstance().setValue(1000);
  auto *reticle = new Reticle();
  reticle->setPosition(Vector(32, 5));
  const zv::Key keys[] = {zv::ESCAPE, zv::NUM1, zv::NUM2, zv::NUM3};
  reticle->handleKeyboard(zv::EventKeyboard(keys[GetParam().kind], zv::KEY_PRESSED));
  field.show();
  EXPECT_EQ(find(field.screen(), GetParam().lines[0]).row, 9);
  EXPECT_EQ(find(field.screen(), GetParam().lines[1]).row, 10);
  const std::string price = GetParam().lines[2].substr(0, GetParam().lines[2].find(':'));
  const Place next = find(field.screen(), price);
  EXPECT_EQ(next.row, 11);
  EXPECT_EQ(field.screen().cell(next.column, next.row).color, zv::YELLOW);
  Bank::getInstance().setValue(0);
  field.show();
  EXPECT_EQ(field.screen().cell(next.column, next.row).color, zv::RED);
}

INSTANTIATE_TEST_SUITE_P(Stats, KindChosen, ::testing::ValuesIn(KINDS), kit::ByName());

// A tower standing shows its own values, level by level: a gun tower's cooldown stops
// at 1 after four levels, so its fifth adds damage only; a rocket tower at level 1.
TEST(TowerStats, ATowerShowsItsOwnLevelAndWhatTheNextAdds) {
  kit::Field field;
  Bank &bank = Bank::getInstance();
  bank.setValue(100000);
  auto *gun = new GunTower(Vector(20, 12));
  for (int level = 0; level < 4; ++level)
    ASSERT_EQ(gun->upgrade(), 0);
  auto *rocket = new RocketTower(Vector(40, 12));
  ASSERT_EQ(rocket->upgrade(), 0);
  auto lines = [](const std::vector<PanelLine> &panel) {
    std::vector<std::string> texts;
    for (const PanelLine &line : panel)
      texts.push_back(line.text);
    return texts;
  };
  EXPECT_EQ(
      lines(towerStats(*gun)),
      (std::vector<std::string>{"Gun tower, level 4", "Damage 9, range 10, a shot every 66 ms",
                                "Next level, 607: damage 13 (+4)"}));
  EXPECT_EQ(lines(towerStats(*rocket)),
            (std::vector<std::string>{
                "Rocket tower, level 1", "Damage 22, range 25, a shot every 594 ms",
                "Next level, 337: damage 33 (+11), range 30 (+5), every 495 ms (-99)"}));

  // Over it, with no kind chosen, the panel shows by the reticle.
  auto *reticle = new Reticle();
  reticle->setPosition(Vector(40, 12));
  field.show();
  EXPECT_GE(find(field.screen(), "Rocket tower, level 1").column, 0);
  EXPECT_EQ(find(field.screen(), "Gun tower, level 4").column, -1);
}

} // namespace

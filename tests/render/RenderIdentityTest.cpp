// The batched renderer gives exactly the pixels of one rectangle and one text per
// character: a table of frames drawn both ways into textures of a 1920 x 1080 window
// (and two of a 3840 x 2160 window, and cells of other sizes) and compared pixel for
// pixel, and runs of frames that repeat or change in one cell; and which frames the
// batched renderer does not draw again. Needs an X display (run under Xvfb).

#include "BatchedRenderer.h"
#include "CellGeometry.h"
#include "Game.h"
#include "GunTower.h"
#include "Path.h"
#include "PathState.h"
#include "PerCellRenderer.h"
#include "WaveState.h"
#include "Waves.h"
#include "ZorvanEngine.h"
#include <zv/DisplayManager.h>
#include <zv/GameManager.h>
#include <zv/ResourceManager.h>
#include <zv/Sprite.h>
#include <zv/WorldManager.h>
#include <zv/headless/MemorySurface.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace zv;

namespace {

const int WIDTH = 1920;
const int HEIGHT = 1080;
const int COLUMNS = 128;
const int ROWS = 43;

using CellCall = CellFrame::Cell;
using Scene = std::vector<CellCall>;

CellFrame frameOf(const Scene &scene) {
  CellFrame frame;
  for (const CellCall &call : scene)
    frame.add(call);
  return frame;
}

// The engine in-process on a desktop of 1920 x 1080 pixels (or another), its cells of the
// default size (or another), drawing into a memory window.
class Recorder {
public:
  explicit Recorder(int width = WIDTH, int height = HEIGHT, CellPixels cell = {})
      : engine(options(width, height)), settings(engine.takeSettings()) {
    auto recording = std::make_unique<MemorySurface>();
    screen = recording.get();
    settings.surface = std::move(recording);
    settings.cellPixels = cell;
  }
  static ZorvanEngine::Options options(int width, int height) {
    ZorvanEngine::Options chosen;
    chosen.desktopWidth = width;
    chosen.desktopHeight = height;
    chosen.startUp = false;
    return chosen;
  }

  ZorvanEngine engine;
  Settings settings; // the engine's, drawing into the memory window
  MemorySurface *screen = nullptr;
};

// What the display makes of some drawing calls, on a started engine with the game's data.
Scene throughTheDisplay(const std::function<void(DisplayManager &)> &draw) {
  Recorder recorder;
  EXPECT_EQ(GameManager::getInstance().startUp(std::move(recorder.settings)), 0);
  EXPECT_EQ(loadResources(), 0);
  DisplayManager &display = DisplayManager::getInstance();
  draw(display);
  display.swapBuffers();
  return recorder.screen->getFrame().getCells();
}

// The title screen and a field in play, as the program's entry draws them.
std::vector<Scene> fromTheGame(int width = WIDTH, int height = HEIGHT, CellPixels cell = {}) {
  Recorder recorder(width, height, cell);
  recorder.engine.platform().setCalendarSeconds(20261231);
  std::vector<Scene> frames;
  ScriptedInput &player = recorder.engine.input();
  player.setScript([&](int pass) {
    if (pass == 3) {
      frames.push_back(recorder.screen->getFrame().getCells());
      player.queueKeyPress(P);
    }
    // Scroll down to the road's entrance, then let the waves come.
    if (pass > 3 && pass < 40)
      player.holdKey(S);
    if (pass == 40) {
      player.releaseKey(S);
      player.queuePointerMove(width / 3, height / 2);
      // A late game's crowd at once, and towers firing into it.
      getWaveState().wave = 40;
      spawnWave();
      spawnWave();
      if (Path *head = getPathState().head)
        for (float x : {4.0f, 14.0f, 24.0f})
          new GunTower(head->getPosition() + Vector(x, -4));
    }
    if (pass == 600) {
      frames.push_back(recorder.screen->getFrame().getCells());
      player.queueKeyPress(Q);
    }
  });
  EXPECT_EQ(zorvanMain(std::move(recorder.settings)), 0);
  return frames;
}

// Every cell of a window, as a full screen of play draws it.
Scene everyCell(int columns, int rows) {
  Scene full;
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < columns; ++x)
      full.push_back({static_cast<float>(x), static_cast<float>(y),
                      static_cast<char>(33 + (x * 7 + y * 13) % 94),
                      static_cast<Color>((x + y) % 8), false});
  return full;
}

// Characters over characters at fractional places, some reaching over the edges.
Scene overlapping(int columns, int rows, int count) {
  std::mt19937 random(1500);
  std::uniform_real_distribution<float> across(-2.5f, static_cast<float>(columns) + 1.5f);
  std::uniform_real_distribution<float> down(-2.5f, static_cast<float>(rows) + 1.5f);
  std::uniform_int_distribution<int> printableCode(32, 126);
  std::uniform_int_distribution<int> colour(0, 7);
  std::uniform_int_distribution<int> coin(0, 1);
  Scene scene;
  for (int i = 0; i < count; ++i) {
    const bool halves = coin(random);
    float x = across(random), y = down(random);
    if (halves) {
      x = std::round(x * 2) / 2;
      y = std::round(y * 2) / 2;
    }
    scene.push_back({x, y, static_cast<char>(printableCode(random)),
                     static_cast<Color>(colour(random)), coin(random) == 1});
  }
  return scene;
}

// Any 24-bit colours over backgrounds of any colour, black or none: a block of whole
// cells side by side and above each other, then characters over them at fractional
// places, so that black backgrounds fall over coloured ones and coloured over glyphs.
Scene trueColours(int columns, int rows, int count) {
  std::mt19937 random(2400);
  std::uniform_int_distribution<int> component(0, 255);
  std::uniform_int_distribution<int> kind(0, 2); // a coloured background, a black one, none
  const auto anyColour = [&] {
    return CellColor(static_cast<std::uint8_t>(component(random)),
                     static_cast<std::uint8_t>(component(random)),
                     static_cast<std::uint8_t>(component(random)));
  };
  Scene scene;
  for (int y = 10; y < 20; ++y)
    for (int x = 10; x < 40; ++x)
      scene.push_back({static_cast<float>(x), static_cast<float>(y),
                       static_cast<char>(33 + (x * 7 + y * 13) % 94), anyColour(), false,
                       anyColour()});
  std::uniform_real_distribution<float> across(-2.5f, static_cast<float>(columns) + 1.5f);
  std::uniform_real_distribution<float> down(-2.5f, static_cast<float>(rows) + 1.5f);
  std::uniform_int_distribution<int> printableCode(32, 126);
  for (int i = 0; i < count; ++i) {
    const int background = kind(random);
    // Half of them over the block.
    const float x = i % 2 ? across(random) : 10 + std::fmod(across(random), 30.0f);
    const float y = i % 2 ? down(random) : 10 + std::fmod(down(random), 10.0f);
    scene.push_back({x, y, static_cast<char>(printableCode(random)), anyColour(), background == 2,
                     background == 0 ? anyColour() : CellColor(BLACK)});
  }
  return scene;
}

struct Case {
  std::string name;
  Scene scene;
};

std::vector<Case> makeCases() {
  std::vector<Case> cases;
  const bool flags[] = {false, true};

  Scene printable;
  for (int c = 32; c < 127; ++c)
    for (bool noBackground : flags)
      printable.push_back({static_cast<float>((c - 32) % 40) * 3 + (noBackground ? 1.5f : 0.0f),
                           static_cast<float>((c - 32) / 40) * 2 + 1, static_cast<char>(c),
                           static_cast<Color>(c % 8), noBackground});
  cases.push_back({"EveryPrintableCharacter", printable});

  Scene palette;
  int slot = 0;
  for (int color : {0, 1, 2, 3, 4, 5, 6, 7, 9, -1})
    for (bool noBackground : flags)
      for (char character : {'#', 'A', 'g', '|', ' '}) {
        palette.push_back({static_cast<float>(slot % 60) * 2, static_cast<float>(slot / 60) * 2,
                           character, static_cast<Color>(color), noBackground});
        ++slot;
      }
  cases.push_back({"EveryColourWithAndWithoutBackground", palette});

  cases.push_back({"OverlappingAtFractionalPlaces", overlapping(COLUMNS, ROWS, 1500)});

  cases.push_back({"EveryCellOfTheWindow", everyCell(COLUMNS, ROWS)});

  cases.push_back({"TrueColoursOverBackgrounds", trueColours(COLUMNS, ROWS, 1500)});

  cases.push_back(
      {"Strings", throughTheDisplay([](DisplayManager &display) {
         display.drawString(Vector(64, 2), "| Health 10 |", CENTER_JUSTIFIED, RED, false);
         display.drawString(Vector(3.5f, 7), "Need: 120", LEFT_JUSTIFIED, YELLOW, false);
         display.drawString(Vector(127, 42.5f), "Pow!  Pew!", RIGHT_JUSTIFIED, WHITE, true);
         display.drawString(Vector(-4, 20), "cut at the left edge", LEFT_JUSTIFIED, GREEN, false);
         display.drawString(Vector(40, 30), "orange on navy", LEFT_JUSTIFIED,
                            CellColor(255, 136, 0), false, CellColor(16, 32, 58));
       })});
  cases.push_back({"SpriteFrames", throughTheDisplay([](DisplayManager &display) {
                     ResourceManager &resources = ResourceManager::getInstance();
                     float x = 6;
                     for (const char *label : {"GameStart", "gun-tower", "rocket-tower",
                                               "beam-tower", "heavyEnemy", "reticle", "path"}) {
                       Sprite *sprite = resources.getSprite(label);
                       ASSERT_NE(sprite, nullptr) << label;
                       display.drawFrame(Vector(x, 20.5f), sprite->getFrame(0), true,
                                         sprite->getColor(), ' ', false);
                       x += static_cast<float>(sprite->getWidth()) + 2;
                     }
                   })});

  const std::vector<Scene> game = fromTheGame();
  EXPECT_EQ(game.size(), 2u);
  if (game.size() == 2) {
    cases.push_back({"TheTitleScreen", game[0]});
    cases.push_back({"AFieldInPlay", game[1]});
  }
  return cases;
}

class RenderIdentity : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(font.loadFromFile(runPath("zv-font.ttf")));
    ASSERT_TRUE(reference.create(WIDTH, HEIGHT));
    ASSERT_TRUE(batched.create(WIDTH, HEIGHT));
  }

  // One frame as the window draws it: handed to the renderer whole, and presented
  // unless the renderer says the target shows that frame already.
  static sf::Image render(sf::RenderTexture &target, CellRenderer &renderer, const Scene &scene) {
    if (renderer.draw(target, frameOf(scene)))
      target.display();
    return target.getTexture().copyToImage();
  }

  static long pixelCount(const sf::Image &image) {
    return static_cast<long>(image.getSize().x) * image.getSize().y;
  }

  static long differingPixels(const sf::Image &a, const sf::Image &b) {
    if (a.getSize() != b.getSize())
      return pixelCount(a);
    const sf::Uint8 *p = a.getPixelsPtr();
    const sf::Uint8 *q = b.getPixelsPtr();
    long differing = 0;
    for (long i = 0; i < pixelCount(a); ++i)
      if (p[4 * i] != q[4 * i] || p[4 * i + 1] != q[4 * i + 1] || p[4 * i + 2] != q[4 * i + 2] ||
          p[4 * i + 3] != q[4 * i + 3])
        ++differing;
    return differing;
  }

  static long litPixels(const sf::Image &image) {
    const sf::Uint8 *p = image.getPixelsPtr();
    long lit = 0;
    for (long i = 0; i < pixelCount(image); ++i)
      if (p[4 * i] || p[4 * i + 1] || p[4 * i + 2])
        ++lit;
    return lit;
  }

  // Draws the scene both ways and says how many pixels differ, keeping both pictures in
  // the shots folder when any do.
  long compare(const std::string &name, CellRenderer &perCell, CellRenderer &batch,
               const Scene &scene) {
    const sf::Image expected = render(reference, perCell, scene);
    const sf::Image actual = render(batched, batch, scene);
    // A frame that shows nothing would prove nothing.
    EXPECT_GT(litPixels(expected), 1000);
    const long differing = differingPixels(expected, actual);
    const char *shots = std::getenv("ZV_SHOTS_DIR");
    if (shots && differing != 0) {
      expected.saveToFile(std::string(shots) + "/identity-" + name + "-per-cell.png");
      actual.saveToFile(std::string(shots) + "/identity-" + name + "-batched.png");
    }
    return differing;
  }

  sf::Font font;
  sf::RenderTexture reference;
  sf::RenderTexture batched;
};

TEST_F(RenderIdentity, EveryFrameOfTheTableHasThePixelsOfOneRectangleAndOneTextPerCell) {
  const CellGeometry geometry(WIDTH, HEIGHT, COLUMNS, ROWS);
  PerCellRenderer perCell(font, geometry);
  BatchedRenderer batch(font, geometry);
  for (const Case &c : makeCases()) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.scene.empty());
    EXPECT_EQ(compare(c.name, perCell, batch, c.scene), 0) << c.scene.size() << " cells";
  }
}

// The same frames in a real window, read back from it before it is shown: the driver
// may take another path for a window's picture than for a texture's, and it is the
// window that the player sees.
TEST_F(RenderIdentity, EveryFrameOfTheTableInAWindow) {
  sf::RenderWindow window(sf::VideoMode(WIDTH, HEIGHT), "identity", sf::Style::None);
  const CellGeometry geometry(WIDTH, HEIGHT, COLUMNS, ROWS);
  const auto shown = [&window](CellRenderer &renderer, const Scene &scene) {
    EXPECT_TRUE(renderer.draw(window, frameOf(scene)));
    sf::Texture picture;
    EXPECT_TRUE(picture.create(WIDTH, HEIGHT));
    picture.update(window);
    window.display();
    return picture.copyToImage();
  };
  for (const Case &c : makeCases()) {
    SCOPED_TRACE(c.name);
    PerCellRenderer perCell(font, geometry);
    BatchedRenderer batch(font, geometry);
    const sf::Image expected = shown(perCell, c.scene);
    const sf::Image actual = shown(batch, c.scene);
    EXPECT_GT(litPixels(expected), 1000);
    EXPECT_EQ(differingPixels(expected, actual), 0) << c.scene.size() << " cells";
  }
}

TEST_F(RenderIdentity, EveryCellAndOverlappingCellsOfA3840x2160Window) {
  const int width = 2 * WIDTH, height = 2 * HEIGHT, columns = 2 * COLUMNS, rows = 2 * ROWS;
  ASSERT_TRUE(reference.create(width, height));
  ASSERT_TRUE(batched.create(width, height));
  const CellGeometry geometry(width, height, columns, rows);
  PerCellRenderer perCell(font, geometry);
  BatchedRenderer batch(font, geometry);
  EXPECT_EQ(compare("EveryCellOf3840x2160", perCell, batch, everyCell(columns, rows)), 0);
  EXPECT_EQ(compare("OverlappingOf3840x2160", perCell, batch, overlapping(columns, rows, 6000)), 0);
}

// Cells of other sizes, and the characters drawn at twice their smaller side: the game's
// frames, every cell of the window and true colours over backgrounds, at twice the cell
// size on a 3840 x 2160 window (128 x 43 cells of 30 x 50.23 pixels, characters of size
// 60) and at one and a half on a 1920 x 1080 one (85 x 28 cells of 22.59 x 38.57, size 44).
TEST_F(RenderIdentity, TheGameInCellsOfOtherSizes) {
  struct Size {
    const char *name;
    int width, height;
    CellPixels cell;
    int columns, rows;
    unsigned characterSize;
  };
  const Size sizes[] = {{"Twice3840x2160", 2 * WIDTH, 2 * HEIGHT, {30, 50}, 128, 43, 60},
                        {"OneAndAHalf1920x1080", WIDTH, HEIGHT, {22.5f, 37.5f}, 85, 28, 44}};
  for (const Size &size : sizes) {
    SCOPED_TRACE(size.name);
    std::vector<Scene> scenes = fromTheGame(size.width, size.height, size.cell);
    ASSERT_EQ(scenes.size(), 2u);
    const DisplayManager &display = DisplayManager::getInstance();
    ASSERT_EQ(display.getHorizontal(), size.columns);
    ASSERT_EQ(display.getVertical(), size.rows);
    scenes.push_back(everyCell(size.columns, size.rows));
    scenes.push_back(trueColours(size.columns, size.rows, 600));
    const auto across = static_cast<unsigned>(size.width);
    const auto down = static_cast<unsigned>(size.height);
    ASSERT_TRUE(reference.create(across, down));
    ASSERT_TRUE(batched.create(across, down));
    const CellGeometry geometry(size.width, size.height, size.columns, size.rows);
    EXPECT_EQ(geometry.characterSize, size.characterSize);
    PerCellRenderer perCell(font, geometry);
    BatchedRenderer batch(font, geometry);
    for (size_t i = 0; i < scenes.size(); ++i)
      EXPECT_EQ(
          compare(std::string(size.name) + "-" + std::to_string(i), perCell, batch, scenes[i]), 0)
          << "frame " << i << ", " << scenes[i].size() << " cells";
  }
}

// A frame the same as the one before is not drawn again, but the target still shows it,
// for as many frames as there are before the picture is drawn anew, and after; a frame
// with one cell changed, and the frames after it, are the per-cell ones all the same.
TEST_F(RenderIdentity, FramesThatRepeatOrChangeInOneCell) {
  const CellGeometry geometry(WIDTH, HEIGHT, COLUMNS, ROWS);
  PerCellRenderer perCell(font, geometry);
  BatchedRenderer batch(font, geometry);
  const Scene full = everyCell(COLUMNS, ROWS);
  Scene oneChanged = full;
  oneChanged[5 * COLUMNS + 17].character = '@';
  Scene oneMore = full;
  oneMore.push_back({20.5f, 7.5f, 'g', YELLOW, false});
  const Scene few(full.begin(), full.begin() + 300);
  const std::vector<std::pair<std::string, const Scene *>> frames = {{"first", &full},
                                                                     {"again", &full},
                                                                     {"one-changed", &oneChanged},
                                                                     {"changed-again", &oneChanged},
                                                                     {"back", &full},
                                                                     {"one-more", &oneMore},
                                                                     {"one-more-again", &oneMore},
                                                                     {"few", &few},
                                                                     {"few-again", &few},
                                                                     {"full-after-few", &full}};
  for (const auto &[name, scene] : frames) {
    SCOPED_TRACE(name);
    EXPECT_EQ(compare("Repeat-" + name, perCell, batch, *scene), 0);
  }
  const sf::Image expected = render(reference, perCell, oneChanged);
  for (int frame = 0; frame < 2 * BatchedRenderer::REFRESH_FRAMES + 2; ++frame) {
    SCOPED_TRACE(frame);
    EXPECT_EQ(differingPixels(expected, render(batched, batch, oneChanged)), 0);
  }
}

// What the window is told: a frame of the cells it shows already is not drawn (draw()
// says false) for REFRESH_FRAMES frames, then drawn once, and so on for as long as the
// cells stay; a frame that changes, or the same cells in a view of another size, is
// drawn at once.
TEST_F(RenderIdentity, AFrameShownAlreadyIsDrawnOnlyOnceInRefreshFrames) {
  const CellGeometry geometry(WIDTH, HEIGHT, COLUMNS, ROWS);
  BatchedRenderer batch(font, geometry);
  const Scene full = everyCell(COLUMNS, ROWS);
  Scene oneChanged = full;
  oneChanged[5 * COLUMNS + 17].character = '@';
  const auto drawn = [this, &batch](const Scene &scene) {
    const bool shown = batch.draw(batched, frameOf(scene));
    if (shown)
      batched.display();
    return shown;
  };
  const int refresh = BatchedRenderer::REFRESH_FRAMES;
  EXPECT_TRUE(drawn(full));
  std::string repeats; // one letter a frame: d drawn, s skipped
  for (int frame = 0; frame < 3 * (refresh + 1); ++frame)
    repeats += drawn(full) ? 'd' : 's';
  const std::string stretch = std::string(static_cast<size_t>(refresh), 's') + "d";
  EXPECT_EQ(repeats, stretch + stretch + stretch);
  EXPECT_TRUE(drawn(oneChanged));
  EXPECT_FALSE(drawn(oneChanged));
  // A window shown smaller than its game draws in a view of the game's size.
  batched.setView(sf::View(sf::FloatRect(0, 0, WIDTH / 2.0f, HEIGHT / 2.0f)));
  EXPECT_TRUE(drawn(oneChanged));
  EXPECT_FALSE(drawn(oneChanged));
  batched.setView(batched.getDefaultView());
  EXPECT_TRUE(drawn(oneChanged));
}

} // namespace

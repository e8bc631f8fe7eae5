// The game's start: loading its sprites and sounds, the title screen, and the whole
// program from the title to the last frame.

#include "GameTestKit.h"

#include "Bank.h"
#include "Enemy.h"
#include "EnemyKind.h"
#include "GameStart.h"
#include "Health.h"
#include "Reticle.h"
#include "TowerKind.h"
#include "WaveState.h"
#include "WaveView.h"
#include <zv/EventKeyboard.h>
#include <zv/EventMouse.h>
#include <zv/ResourceManager.h>

#include <algorithm>
#include <map>

namespace {

// Each test case expects one of these two messages and rules out the other, so a case also proves
// that the right branch of the loading reported the failure.
const char RETICLE_MISSING[] = "ERROR  Failed to load Reticle, shutting down";
const char TOWER_MISSING[] = "ERROR  Failed to load Tower sprite, shutting down";

zv::ResourceManager &resources() {
  return zv::ResourceManager::getInstance();
}

bool logHas(const std::string &message) {
  return kit::countLines(message) > 0;
}

// ---- The resource manifest ---------------------------------------------------------

struct EssentialCase {
  const char *name;
  // Paths relative to the engine's working directory, in the order they are loaded: the test
  // builds the expected standard error from this list as it stands, so a list in another order
  // would fail.
  std::vector<std::string> missing;
  const char *logged;    // the one message the log holds
  const char *notLogged; // a message that must not be there
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const EssentialCase &c, std::ostream *os) {
  *os << c.name;
}

class EssentialSpriteMissing : public ::testing::TestWithParam<EssentialCase> {};

// The field is built inside the test body and not in the fixture, because loading runs in its
// constructor and the capture of standard error has to begin before that.
TEST_P(EssentialSpriteMissing, LogsItsMessageShutsTheEngineDownAndFails) {
  const EssentialCase &c = GetParam();
  ::testing::internal::CaptureStderr();
  kit::Field field(c.missing);
  const std::string said = ::testing::internal::GetCapturedStderr();

  EXPECT_EQ(field.loadResult, -1);
  EXPECT_FALSE(zv::GameManager::getInstance().isStarted());
  EXPECT_FALSE(zv::WorldManager::getInstance().isStarted());
  // Exactly one line is wanted however many files are missing. In the EveryTowerKind case three
  // sprites fail, but the first failure shuts the engine down and closes the log, so the other two
  // leave nothing there.
  EXPECT_EQ(kit::countLines(c.logged), 1);
  EXPECT_EQ(kit::countLines(c.notLogged), 0);
  // Loading went on to the end of the manifest after the shut-down.
  EXPECT_NE(resources().getSprite("GameStart"), nullptr);
  // The closed log reaches nobody: standard error names each missing file and where it
  // was looked for, one line each.
  std::string expected;
  // One line for each missing file. For ReticleAndTower this gives two lines, the reticle's and
  // then the tower's, although the log holds the reticle's message alone.
  for (const std::string &file : c.missing)
    expected += "Could not load the sprite file " + file + " from the working directory " +
                field.engine.directory() + "\n";
  // Comparing the whole text also rules out extra output: a repeated line or a message about a
  // file that is present would fail here.
  EXPECT_EQ(said, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Manifest, EssentialSpriteMissing,
    ::testing::Values(
        EssentialCase{"Reticle", {"sprites/reticle-spr.txt"}, RETICLE_MISSING, TOWER_MISSING},
        EssentialCase{"Tower", {"sprites/tower-spr.txt"}, TOWER_MISSING, RETICLE_MISSING},
        EssentialCase{"BeamTower", {"sprites/beam-tower-spr.txt"}, TOWER_MISSING, RETICLE_MISSING},
        EssentialCase{"GunTower", {"sprites/gun-tower-spr.txt"}, TOWER_MISSING, RETICLE_MISSING},
        EssentialCase{
            "RocketTower", {"sprites/rocket-tower-spr.txt"}, TOWER_MISSING, RETICLE_MISSING},
        // The tower kinds' sprites load in the game's order: beam, gun, rocket.
        EssentialCase{"EveryTowerKind",
                      {"sprites/beam-tower-spr.txt", "sprites/gun-tower-spr.txt",
                       "sprites/rocket-tower-spr.txt"},
                      TOWER_MISSING,
                      RETICLE_MISSING},
        // Only the first failure reaches the log: the shut-down has closed it.
        EssentialCase{"ReticleAndTower",
                      {"sprites/reticle-spr.txt", "sprites/tower-spr.txt"},
                      RETICLE_MISSING,
                      TOWER_MISSING}),
    kit::ByName());

struct OptionalCase {
  const char *name;
  const char *file;
  // The name the resource is registered under, which need not resemble the file name:
  // heavy-enemy-spr.txt is looked up as heavyEnemy.
  const char *label;
  // Chooses the lookup in the test: getSound() when true, getSprite() when false.
  bool sound;
};

void PrintTo(const OptionalCase &c, std::ostream *os) {
  *os << c.name;
}

class OptionalResourceMissing : public ::testing::TestWithParam<OptionalCase> {};

// The counterpart of EssentialSpriteMissing: loading returns 0 and the engine stays started, with
// one label answering null.
TEST_P(OptionalResourceMissing, OnlyLeavesItsLabelUnregistered) {
  const OptionalCase &c = GetParam();
  kit::Field field({c.file});

  EXPECT_EQ(field.loadResult, 0);
  EXPECT_TRUE(zv::GameManager::getInstance().isStarted());
  if (c.sound)
    EXPECT_EQ(resources().getSound(c.label), nullptr);
  else
    EXPECT_EQ(resources().getSprite(c.label), nullptr);
  // An essential sprite from each group is still registered, so the missing file did not cut the
  // rest of the loading short.
  EXPECT_NE(resources().getSprite("reticle"), nullptr);
  EXPECT_NE(resources().getSprite("rocket-tower"), nullptr);
  EXPECT_FALSE(logHas(RETICLE_MISSING));
  EXPECT_FALSE(logHas(TOWER_MISSING));
}

INSTANTIATE_TEST_SUITE_P(
    Manifest, OptionalResourceMissing,
    ::testing::Values(OptionalCase{"Path", "sprites/path-spr.txt", "path", false},
                      OptionalCase{"Enemy", "sprites/enemy-spr.txt", "enemy", false},
                      OptionalCase{"HeavyEnemy", "sprites/heavy-enemy-spr.txt", "heavyEnemy",
                                   false},
                      OptionalCase{"BulletProjectile", "sprites/bullet-projectile-spr.txt",
                                   "bulletProjectile", false},
                      OptionalCase{"GameStart", "sprites/gamestart-spr.txt", "GameStart", false},
                      OptionalCase{"MachineGun", "sounds/MachineGun.wav", "machineGun", true},
                      OptionalCase{"Laser", "sounds/Laser.wav", "laser", true},
                      OptionalCase{"Breach", "sounds/Breach.wav", "breach", true}),
    kit::ByName());

// With every optional file gone, the log names them in the order they load.
TEST(Manifest, LoadsTheOptionalFilesInTheGamesOrder) {
  // This list serves twice: as the files the field is built without, and as the order in which the
  // log must name them.
  const std::vector<std::string> files = {"sprites/path-spr.txt",
                                          "sprites/enemy-spr.txt",
                                          "sprites/light-enemy-spr.txt",
                                          "sprites/medium-enemy-spr.txt",
                                          "sprites/heavy-enemy-spr.txt",
                                          "sprites/projectile-spr.txt",
                                          "sprites/bullet-projectile-spr.txt",
                                          "sprites/beam-projectile-spr.txt",
                                          "sprites/rocket-projectile-spr.txt",
                                          "sprites/gamestart-spr.txt",
                                          "sounds/MachineGun.wav",
                                          "sounds/Rocket.wav",
                                          "sounds/Laser.wav",
                                          "sounds/Breach.wav"};
  kit::Field field(files);
  ASSERT_EQ(field.loadResult, 0);
  std::vector<std::string> named;
  // Every log line is searched for every file. The folder is part of each name, so a line about
  // sprites/bullet-projectile-spr.txt does not also match sprites/projectile-spr.txt. Only
  // neighbouring repeats are folded: two lines in a row about MachineGun.wav give one entry, while
  // a file named again after a different one would be added twice and break the comparison.
  for (const std::string &line : readLogMessages())
    for (const std::string &file : files)
      // A sound that cannot be loaded names its file on two lines.
      if (line.find(file) != std::string::npos && (named.empty() || named.back() != file))
        named.push_back(file);
  EXPECT_EQ(named, files);
}

TEST(Manifest, RegistersEverySpriteAndSoundUnderItsLabel) {
  kit::Field field;
  ASSERT_EQ(field.loadResult, 0);
  const char *sprites[] = {"reticle",        "tower",
                           "beam-tower",     "gun-tower",
                           "rocket-tower",   "path",
                           "enemy",          "lightEnemy",
                           "mediumEnemy",    "heavyEnemy",
                           "projectile",     "bulletProjectile",
                           "beamProjectile", "rocketProjectile",
                           "GameStart"};
  // EXPECT with the label streamed in, and not ASSERT, so a single run reports every label that is
  // missing.
  for (const char *label : sprites)
    EXPECT_NE(resources().getSprite(label), nullptr) << label;
  for (const char *label : {"machineGun", "rocket", "laser", "breach"})
    EXPECT_NE(resources().getSound(label), nullptr) << label;
  // The road draws from all 13 frames, which is why a path sprite with a single frame lacks 12 in
  // ShortSpriteTest.
  EXPECT_EQ(resources().getSprite("path")->getFrameCount(), 13);
}

// The kinds' files take their places in the order of loading: a file that kinds share
// shares its place, and two files never share one.
TEST(Manifest, GivesEveryFileOfTheKindsAPlaceOfItsOwn) {
  std::vector<ResourceFile> files;
  for (int i = 0; i < TOWER_KIND_COUNT; ++i)
    for (const ResourceFile &file :
         {TOWER_KINDS[i]->sprite, TOWER_KINDS[i]->projectileSprite, TOWER_KINDS[i]->sound})
      files.push_back(file);
  for (int i = 0; i < ENEMY_KIND_COUNT; ++i)
    files.push_back(ENEMY_KINDS[i]->sprite);
  // The two maps check opposite directions: byPlace that a place belongs to one file, byFile that
  // a file has one place.
  std::map<int, std::string> byPlace;
  std::map<std::string, int> byFile;
  for (const ResourceFile &file : files) {
    // Label and file together, so kinds that share a file must also agree on its label, or they
    // would clash over the place.
    const std::string named = std::string(file.label) + " " + file.file;
    EXPECT_GT(file.loadPlace, 0) << named;
    // emplace() keeps an entry that already exists and returns it, so the comparison is with the
    // first file seen at this place. If two different files both had place 5, the second would get
    // the first one's name back and fail; a file shared by two kinds gets its own name back and
    // passes.
    EXPECT_EQ(byPlace.emplace(file.loadPlace, named).first->second, named);
    EXPECT_EQ(byFile.emplace(file.file, file.loadPlace).first->second, file.loadPlace) << named;
  }
}

// Without the path's sprite the nodes draw nothing, and the enemies still walk them.
class PathSpriteChoice : public ::testing::TestWithParam<bool> {};

TEST_P(PathSpriteChoice, DecidesWhetherThePathIsSeenButNotWhetherItIsWalked) {
  const bool withPathSprite = GetParam();
  kit::Field field(withPathSprite ? std::vector<std::string>{}
                                  : std::vector<std::string>{"sprites/path-spr.txt"});
  ASSERT_EQ(field.loadResult, 0);
  populateWorld();
  kit::world().setViewPosition(zv::Vector(20, 40));
  field.passes(80);

  // The rows between the HUD's boxes, of which the Money box's is yellow too.
  int yellow = 0;
  // Rows 3 to 19 of the 24 leave out the top three and the bottom four, where the HUD's boxes
  // stand. Each comparison adds 0 or 1.
  for (int y = 3; y <= 19; ++y)
    for (int x = 0; x < 64; ++x)
      yellow += field.screen().cell(x, y).color == zv::YELLOW;
  // Checks both ways: with the sprite at least one cell is yellow, without it none is.
  EXPECT_EQ(yellow > 0, withPathSprite);

  const std::vector<Path *> nodes = kit::chain();
  // ASSERT, because nodes[1] is read below and a shorter chain has to end the test first.
  ASSERT_GE(nodes.size(), 3u);
  bool walked = false;
  // An enemy whose waypoint is no longer the second node has moved on along the road. With no
  // enemies in the world the flag stays false and the test fails, so the 80 passes must be enough
  // for one to appear and get that far.
  for (Enemy *enemy : kit::all<Enemy>())
    walked = walked || enemy->getWaypoint() != nodes[1];
  EXPECT_TRUE(walked);
}

INSTANTIATE_TEST_SUITE_P(Manifest, PathSpriteChoice, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &choice) {
                           // The parameter is a bare bool without a name of its own, so the test
                           // names are given here.
                           return choice.param ? "WithPathSprite" : "WithoutPathSprite";
                         });

// ---- The playing field ---------------------------------------------------------------

// The road first, then health, money, the reticle and the two wave views, in this order:
// the list order is also the drawing order within one altitude.
TEST(PlayingField, IsBuiltInItsOrderWithTheStartingValues) {
  kit::Field field;
  populateWorld();
  kit::world().update(); // lets go of the road nodes the set-up gave up on
  const zv::ObjectList objects = kit::world().getAllObjects();
  const size_t roadLength = kit::chain().size();
  // The five are health, the bank, the reticle and the two wave views. ASSERT, since the checks
  // below index the list by these positions.
  ASSERT_EQ(static_cast<size_t>(objects.getCount()), roadLength + 5);

  // The list holds the end of the road before its head, so creation order differs from walking
  // order.
  EXPECT_EQ(objects.get(0), getPathState().end);
  EXPECT_EQ(objects.get(1), getPathState().head);
  int i = static_cast<int>(roadLength);
  // The first object after the road. The others are checked at fixed offsets from it, so an object
  // added to populateWorld() in between shifts them all.
  auto *health = dynamic_cast<Health *>(objects.get(i));
  ASSERT_NE(health, nullptr);
  EXPECT_EQ(health->getLabel(), "Health");
  EXPECT_EQ(health->getValue(), START_HEALTH);
  EXPECT_EQ(health->getColor(), zv::RED);
  EXPECT_EQ(health->getLocation(), zv::TOP_LEFT);
  EXPECT_EQ(objects.get(i + 1), &Bank::getInstance());
  auto *reticle = dynamic_cast<Reticle *>(objects.get(i + 2));
  ASSERT_NE(reticle, nullptr);
  EXPECT_EQ(reticle->getPosition(), zv::Vector(480, 300));
  EXPECT_NE(dynamic_cast<WaveView *>(objects.get(i + 3)), nullptr);
  EXPECT_EQ(objects.get(i + 4), getWaveState().remainingView);
  EXPECT_EQ(getWaveState().wave, 1);
  EXPECT_EQ(getWaveState().remaining, 0);
}

// ---- The title screen ----------------------------------------------------------------

TEST(TitleScreen, AnswersEveryKeyboardEventButOnlyPAndQEndIt) {
  struct Case {
    zv::Key key;
    zv::KeyboardAction action;
    bool ends;
    bool quits;
  };
  const Case cases[] = {
      {zv::P, zv::KEY_PRESSED, true, false},     {zv::P, zv::KEY_RELEASED, true, false},
      {zv::P, zv::KEY_DOWN, true, false},        {zv::Q, zv::KEY_PRESSED, true, true},
      {zv::Q, zv::KEY_RELEASED, true, true},     {zv::Q, zv::KEY_DOWN, true, true},
      {zv::A, zv::KEY_PRESSED, false, false},    {zv::ESCAPE, zv::KEY_DOWN, false, false},
      {zv::NUM1, zv::KEY_PRESSED, false, false}, {zv::UNDEFINED_KEY, zv::KEY_PRESSED, false, false},
  };
  kit::Field field;
  zv::GameManager &game = zv::GameManager::getInstance();
  for (const Case &c : cases) {
    SCOPED_TRACE(::testing::Message() << "key " << c.key << ", action " << c.action);
    GameStart title;
    // The flag lives in the GameManager and outlasts the title. Without this reset the Q cases
    // would leave it set, and the A case after them would seem to end the run.
    game.setGameOver(false);
    // 1 means the event was handled, and it is returned even for keys that change nothing.
    EXPECT_EQ(title.eventHandler(zv::EventKeyboard(c.key, c.action)), 1);
    EXPECT_EQ(game.getGameOver(), c.ends);
    EXPECT_EQ(title.isQuitChosen(), c.quits);
  }
  GameStart title;
  game.setGameOver(false);
  // Step and mouse events are left unhandled, and a click does not start the game.
  EXPECT_EQ(title.eventHandler(zv::EventStep(1)), 0);
  EXPECT_EQ(title.eventHandler(zv::EventMouse(zv::CLICKED, zv::LEFT, zv::Vector(1, 1))), 0);
  EXPECT_FALSE(game.getGameOver());
}

TEST(TitleScreen, IsShownAtTheCentreUntilPEndsTheRun) {
  kit::Field field;
  GameStart *title = new GameStart();
  EXPECT_EQ(title->getType(), "GameStart");
  // Half of the 64 by 24 window.
  EXPECT_FLOAT_EQ(title->getPosition().x, 32);
  EXPECT_FLOAT_EQ(title->getPosition().y, 12);
  field.input().setScript([&](int pass) {
    kit::stopRunaway(pass);
    if (pass == 3)
      field.input().queueKeyPress(zv::P);
  });

  zv::GameManager::getInstance().run();

  // The key is queued and answered within pass 3, so the run ends with that pass and no fourth
  // begins.
  EXPECT_EQ(field.input().getPasses(), 3);
  // The title is read after run() has returned, so ending the run must leave the object alive.
  EXPECT_FALSE(title->isQuitChosen());
  EXPECT_TRUE(field.screen().shows("P - play"));
}

TEST(TitleScreen, WithoutItsSpriteWarnsDrawsNothingAndStillEndsOnQ) {
  kit::Field field({"sprites/gamestart-spr.txt"});
  GameStart *title = new GameStart();
  // The warning comes from the constructor, so it is in the log before the first pass.
  EXPECT_EQ(kit::countLines("GameStart::GameStart(): Warn  Failed to load sprite 'GameStart"), 1);
  field.input().setScript([&](int pass) {
    kit::stopRunaway(pass);
    if (pass == 2)
      field.input().queueKeyPress(zv::Q);
  });

  zv::GameManager::getInstance().run();

  EXPECT_EQ(field.input().getPasses(), 2);
  EXPECT_TRUE(title->isQuitChosen());
  // The whole window has to be blank, not just the place where the title would stand.
  for (int y = 0; y < 24; ++y)
    EXPECT_EQ(field.screen().row(y), std::string(64, ' ')) << "row " << y;
}

// ---- The whole program ---------------------------------------------------------------

class ProgramEntry : public ::testing::Test {
protected:
  ProgramEntry() : engine(options()) {}
  // Static because the constructor calls it to initialise engine, before that member exists. With
  // startUp off the engine is left for zorvanMain() to start, as in the real program.
  static ZorvanEngine::Options options() {
    ZorvanEngine::Options o;
    o.startUp = false;
    return o;
  }
  // Gives -1 when nothing has slept, so a missing final pause shows up as a failed comparison
  // instead of a call to back() on an empty vector.
  long lastSleep() {
    const std::vector<long> &sleeps = engine.platform().getSleeps();
    return sleeps.empty() ? -1 : sleeps.back();
  }
  ZorvanEngine engine;
};

TEST_F(ProgramEntry, QuitOnTheTitleBuildsTheFieldButPlaysNothing) {
  engine.input().setScript([&](int pass) {
    kit::stopRunaway(pass);
    if (pass == 1)
      engine.input().queueKeyPress(zv::Q);
  });

  EXPECT_EQ(zorvanMain(engine.takeSettings()), 0);

  EXPECT_EQ(engine.input().getPasses(), 1);
  // The pass in which Q arrives is still drawn, so the title is seen for one frame.
  EXPECT_EQ(engine.surface().getFramesShown(), 1);
  EXPECT_EQ(lastSleep(), 3000);
  EXPECT_TRUE(logHas("Started Up!"));
  EXPECT_EQ(getWaveState().wave, 1); // the playing field was built all the same
  EXPECT_FALSE(zv::GameManager::getInstance().isStarted());
}

TEST_F(ProgramEntry, PlayOnTheTitleGoesOnToTheGameUntilQ) {
  // Passes are counted across both runs without starting again: the title takes pass 1 and the
  // game passes 2 to 4. The same key Q that would quit on the title here ends the game.
  engine.input().setScript([&](int pass) {
    kit::stopRunaway(pass);
    if (pass == 1)
      engine.input().queueKeyPress(zv::P);
    if (pass == 4)
      engine.input().queueKeyPress(zv::Q);
  });

  EXPECT_EQ(zorvanMain(engine.takeSettings()), 0);

  EXPECT_EQ(engine.input().getPasses(), 4);
  EXPECT_TRUE(engine.surface().shows("| Wave 1 |"));
  EXPECT_TRUE(engine.surface().shows("| Health 10 |"));
  // The surface holds the last frame shown, from which the title must be gone.
  EXPECT_FALSE(engine.surface().shows("P - play"));
  EXPECT_EQ(lastSleep(), 3000);
}

// A player who closes the window on the title leaves, as with Q: nothing is played.
TEST_F(ProgramEntry, ClosingTheWindowOnTheTitleEndsTheProgramAsQDoes) {
  // No key reaches the title here, so the program has to tell a closed window from P, which ends
  // the title's run as well.
  engine.input().setScript([&](int pass) {
    kit::stopRunaway(pass);
    if (pass == 1)
      engine.input().queueClose();
  });

  EXPECT_EQ(zorvanMain(engine.takeSettings()), 0);

  EXPECT_EQ(engine.input().getPasses(), 1);
  EXPECT_EQ(engine.surface().getFramesShown(), 1);
  EXPECT_EQ(lastSleep(), 3000);
  EXPECT_FALSE(zv::GameManager::getInstance().isStarted());
}

TEST_F(ProgramEntry, MissingTowerSpriteEndsBeforeTheTitle) {
  // Removed after the engine has set up its directory and before zorvanMain() loads from it.
  std::filesystem::remove(engine.directory() + "/sprites/tower-spr.txt");
  // This P would start the game if the title ever ran; the zero passes below show that the script
  // was never called.
  engine.input().setScript([&](int pass) {
    kit::stopRunaway(pass);
    if (pass == 1)
      engine.input().queueKeyPress(zv::P);
  });

  // The result is 0 even though loading failed, so the failure can be seen only in the log and in
  // what did not happen.
  EXPECT_EQ(zorvanMain(engine.takeSettings()), 0);

  EXPECT_TRUE(logHas(TOWER_MISSING));
  EXPECT_EQ(engine.input().getPasses(), 0);
  EXPECT_EQ(engine.surface().getFramesShown(), 0);
  const std::vector<long> &sleeps = engine.platform().getSleeps();
  // All the sleeps are searched, not just the last one, since the closing pause must not occur
  // anywhere.
  EXPECT_EQ(std::count(sleeps.begin(), sleeps.end(), 3000L), 0);
}

} // namespace

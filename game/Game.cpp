#include "Game.h"

#include "Bank.h"
#include "BestGamesView.h"
#include "Digest.h"
#include "EnemyKind.h"
#include "Files.h"
#include "GameStart.h"
#include "Health.h"
#include "Path.h"
#include "PathState.h"
#include "Reticle.h"
#include "RoadView.h"
#include "Scores.h"
#include "ScreenRules.h"
#include "TowerKind.h"
#include "WaveView.h"
#include <zv/DisplayManager.h>
#include <zv/GameManager.h>
#include <zv/InputManager.h>
#include <zv/LogManager.h>
#include <zv/Platform.h>
#include <zv/ResourceManager.h>
#include <zv/WorldManager.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <utility>
#include <vector>

namespace {

const char RETICLE_MISSING[] = "ERROR  Failed to load Reticle, shutting down";
const char TOWER_MISSING[] = "ERROR  Failed to load Tower sprite, shutting down";

struct ManifestEntry {
  bool sound;
  ResourceFile file;
  const char *missing; // the message when an essential sprite fails, else none
};

// The files of the game itself; the kinds bring the others.
const ManifestEntry GAME_FILES[] = {
    {false, {"reticle", "sprites/reticle-spr.txt", 1}, RETICLE_MISSING},
    {false, {"tower", "sprites/tower-spr.txt", 2}, TOWER_MISSING},
    {false, {"path", "sprites/path-spr.txt", 6}, nullptr},
    {false, {"enemy", "sprites/enemy-spr.txt", 7}, nullptr},
    {false, {"projectile", "sprites/projectile-spr.txt", 11}, nullptr},
    {false, {"GameStart", "sprites/gamestart-spr.txt", 15}, nullptr},
    {true, {BREACH_SOUND, "sounds/Breach.wav", 19}, nullptr},
};

// Every sprite and sound of the game, each once, in its place in the order of loading.
std::vector<ManifestEntry> manifest() {
  std::vector<ManifestEntry> entries(std::begin(GAME_FILES), std::end(GAME_FILES));
  for (int i = 0; i < TOWER_KIND_COUNT; ++i) {
    entries.push_back({false, TOWER_KINDS[i]->sprite, TOWER_MISSING});
    entries.push_back({false, TOWER_KINDS[i]->projectileSprite, nullptr});
    entries.push_back({true, TOWER_KINDS[i]->sound, nullptr});
  }
  for (int i = 0; i < ENEMY_KIND_COUNT; ++i)
    entries.push_back({false, ENEMY_KINDS[i]->sprite, nullptr});
  std::stable_sort(entries.begin(), entries.end(),
                   [](const ManifestEntry &a, const ManifestEntry &b) {
                     return a.file.loadPlace < b.file.loadPlace;
                   });
  // A file that kinds share comes once.
  entries.erase(std::unique(entries.begin(), entries.end(),
                            [](const ManifestEntry &a, const ManifestEntry &b) {
                              return a.file.loadPlace == b.file.loadPlace;
                            }),
                entries.end());
  return entries;
}

// The last frame stays on the screen this long before the program ends.
const long FINAL_WAIT_MILLISECONDS = 3000;

} // namespace

int loadResources() {
  zv::ResourceManager &resources = zv::ResourceManager::getInstance();
  int result = 0;
  for (const ManifestEntry &entry : manifest()) {
    const ResourceFile &file = entry.file;
    if (entry.sound) {
      resources.loadSound(file.file, file.label);
      continue;
    }
    if (resources.loadSprite(file.file, file.label) != 0 && entry.missing) {
      zv::LogManager::getInstance().writeLog("%s", entry.missing);
      // The game ends before its window shows anything, so the terminal hears it too.
      std::fprintf(stderr, "Could not load the sprite file %s from the working directory %s\n",
                   file.file, zv::workingDirectory().c_str());
      zv::GameManager::getInstance().shutDown();
      result = -1;
    }
  }
  return result;
}

void populateWorld() {
  PathState &state = getPathState();
  // Every game takes its turns from the run's seed, so the same seed lays the same path.
  zv::Random &random = zv::GameManager::getInstance().getRandom();
  random.seed(random.getSeed());

  Path *end = new Path();
  end->setKind(PATH_END);
  state.end = end;
  Path *first = new Path();
  first->setPosition(PATH_START);
  first->setKind(RIGHT_TO_RIGHT);
  first->setNext(end);
  state.head = first;
  state.tail = first;
  for (int i = 0; i < INITIAL_PATH_NODES; ++i)
    extendPath(state);

  Health *health = new Health();
  health->setLocation(zv::TOP_LEFT);
  health->setLabel("Health");
  health->setColor(zv::RED);
  health->setValue(START_HEALTH);

  Bank::getInstance();

  const zv::DisplayManager &display = zv::DisplayManager::getInstance();
  Reticle *reticle = new Reticle();
  reticle->setPosition(zv::Vector(static_cast<float>(display.getHorizontalPixels() / 2),
                                  static_cast<float>(display.getVerticalPixels() / 2)));

  createWaveViews();
  showRoad();
}

int zorvanMain(zv::Settings settings, bool printDigest) {
  zv::GameManager &game = zv::GameManager::getInstance();
  // Only the player's own games are kept: not a replay's, nor a test's script.
  const bool livePlay = !settings.input;
  if (game.startUp(std::move(settings)) != 0) {
    zv::LogManager::getInstance().writeLog("Error starting game manager!");
    game.shutDown();
    return 0;
  }
  zv::LogManager &log = zv::LogManager::getInstance();
  log.setFlush(true);
  log.writeLog("Started Up!");
  openScores(livePlay);

  zv::WorldManager &world = zv::WorldManager::getInstance();
  const zv::DisplayManager &display = zv::DisplayManager::getInstance();
  world.setView(zv::Box(zv::Vector(0, 0), zv::Vector(static_cast<float>(display.getHorizontal()),
                                                     static_cast<float>(display.getVertical()))));
  world.setBoundary(zv::Box(zv::Vector(0, 0), zv::Vector(500, 500)));

  if (loadResources() != 0) {
    game.shutDown();
    return 0;
  }

  GameStart *title = new GameStart();
  // Made in replays too, where it shows nothing, so that a replay's objects are
  // numbered as the game's were.
  BestGamesView *best = screenRules().bestGamesListed ? new BestGamesView(bestScores()) : nullptr;
  game.run();
  // Closing the window on the title leaves the program as Q does.
  if (!title->isQuitChosen() && !zv::InputManager::getInstance().isCloseRequested())
    game.setGameOver(false);
  world.removeObject(title);
  delete title;
  if (best)
    world.removeObject(best);
  delete best;

  populateWorld();
  game.run();
  addThisGame();

  zv::Platform::get().sleepMilliseconds(FINAL_WAIT_MILLISECONDS);
  // A signal to end during the wait is logged as one during play.
  game.takeStopSignal();
  // The final state, to tell this game from its replay.
  if (printDigest) {
    std::printf("%s\n", digestLine().c_str());
    std::fflush(stdout);
  }
  game.shutDown();
  return 0;
}

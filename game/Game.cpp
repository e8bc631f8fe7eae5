#include "Game.h"

#include "Bank.h"
#include "BeamTower.h"
#include "Digest.h"
#include "EnemyKind.h"
#include "GameStart.h"
#include "GunTower.h"
#include "Health.h"
#include "HeavyEnemy.h"
#include "LightEnemy.h"
#include "MediumEnemy.h"
#include "Path.h"
#include "PathState.h"
#include "Reticle.h"
#include "RoadView.h"
#include "RocketTower.h"
#include "TowerKind.h"
#include "WaveView.h"
#include <zv/DisplayManager.h>
#include <zv/Files.h>
#include <zv/GameManager.h>
#include <zv/InputManager.h>
#include <zv/LogManager.h>
#include <zv/Platform.h>
#include <zv/ResourceManager.h>
#include <zv/WorldManager.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace {

const char RETICLE_MISSING[] = "ERROR  Failed to load Reticle, shutting down";
const char TOWER_MISSING[] = "ERROR  Failed to load Tower sprite, shutting down";

struct ManifestEntry {
  bool sound;
  const char *label;
  const char *file;
  const char *missing; // the message when an essential sprite fails, else none
};

// Lists a kind's file once, however many kinds share it.
void add(std::vector<ManifestEntry> &entries, bool sound, const ResourceFile &file,
         const char *missing) {
  for (const ManifestEntry &entry : entries)
    if (entry.sound == sound && std::strcmp(entry.label, file.label) == 0)
      return;
  entries.push_back({sound, file.label, file.file, missing});
}

// Every sprite and sound of the game, in the order they are loaded: the order the game
// has always had, which the resource tables keep. A kind added to the tables later brings
// its files after these.
std::vector<ManifestEntry> manifest() {
  std::vector<ManifestEntry> entries = {
      {false, "reticle", "sprites/reticle-spr.txt", RETICLE_MISSING},
      {false, "tower", "sprites/tower-spr.txt", TOWER_MISSING},
  };
  for (const TowerKind *kind : {&BEAM_TOWER, &GUN_TOWER, &ROCKET_TOWER})
    add(entries, false, kind->sprite, TOWER_MISSING);
  entries.push_back({false, "path", "sprites/path-spr.txt", nullptr});
  entries.push_back({false, "enemy", "sprites/enemy-spr.txt", nullptr});
  for (const EnemyKind *kind : {&LIGHT_ENEMY, &MEDIUM_ENEMY, &HEAVY_ENEMY})
    add(entries, false, kind->sprite, nullptr);
  entries.push_back({false, "projectile", "sprites/projectile-spr.txt", nullptr});
  for (const TowerKind *kind : {&GUN_TOWER, &BEAM_TOWER, &ROCKET_TOWER})
    add(entries, false, kind->projectileSprite, nullptr);
  entries.push_back({false, "GameStart", "sprites/gamestart-spr.txt", nullptr});
  for (const TowerKind *kind : {&GUN_TOWER, &ROCKET_TOWER, &BEAM_TOWER})
    add(entries, true, kind->sound, nullptr);
  for (int i = 0; i < TOWER_KIND_COUNT; ++i) {
    add(entries, false, TOWER_KINDS[i]->sprite, TOWER_MISSING);
    add(entries, false, TOWER_KINDS[i]->projectileSprite, nullptr);
    add(entries, true, TOWER_KINDS[i]->sound, nullptr);
  }
  for (int i = 0; i < ENEMY_KIND_COUNT; ++i)
    add(entries, false, ENEMY_KINDS[i]->sprite, nullptr);
  return entries;
}

// The last frame stays on the screen this long before the program ends.
const long FINAL_WAIT_MILLISECONDS = 3000;

} // namespace

int loadResources() {
  zv::ResourceManager &resources = zv::ResourceManager::getInstance();
  int result = 0;
  for (const ManifestEntry &entry : manifest()) {
    if (entry.sound) {
      resources.loadSound(entry.file, entry.label);
      continue;
    }
    if (resources.loadSprite(entry.file, entry.label) != 0 && entry.missing) {
      zv::LogManager::getInstance().writeLog("%s", entry.missing);
      // The game ends before its window shows anything, so the terminal hears it too.
      std::fprintf(stderr, "Could not load the sprite file %s from the working directory %s\n",
                   entry.file, zv::workingDirectory().c_str());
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
  if (game.startUp(std::move(settings)) != 0) {
    zv::LogManager::getInstance().writeLog("Error starting game manager!");
    game.shutDown();
    return 0;
  }
  zv::LogManager &log = zv::LogManager::getInstance();
  log.setFlush(true);
  log.writeLog("Started Up!");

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
  game.run();
  // Closing the window on the title leaves the program as Q does.
  if (!title->isQuitChosen() && !zv::InputManager::getInstance().isCloseRequested())
    game.setGameOver(false);
  world.removeObject(title);
  delete title;

  populateWorld();
  game.run();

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

#pragma once
// What the game's tests share: the engine in-process with the game's data loaded, one
// pass of the game loop at a time, a hand-laid path, and lookups of the world's objects.

#include "ZorvanEngine.h"

#include "Game.h"
#include "Path.h"
#include "PathState.h"
#include "ScreenText.h"
#include "Watcher.h"
#include <zv/DisplayManager.h>
#include <zv/EventStep.h>
#include <zv/GameManager.h>
#include <zv/InputManager.h>
#include <zv/LogManager.h>
#include <zv/Object.h>
#include <zv/ObjectList.h>
#include <zv/WorldManager.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace kit {

inline zv::WorldManager &world() {
  return zv::WorldManager::getInstance();
}

// The engine started as the program entry leaves it before play: a 64 x 24 view on a
// world of 500 x 500, every log line on disk at once, and the game's resources loaded
// (unless the test takes some of the data away first).
class Field {
public:
  explicit Field(const std::vector<std::string> &missingFiles = {}) {
    zv::LogManager::getInstance().setFlush(true);
    world().setBoundary(zv::Box(zv::Vector(0, 0), zv::Vector(500, 500)));
    for (const std::string &file : missingFiles)
      std::filesystem::remove(engine.directory() + "/" + file);
    loadResult = loadResources();
  }

  // One pass of the game loop as the game manager runs it, without the sleep: a paused
  // pass hands its step number on. While the pass plays, step is its first step's.
  void pass() {
    ++step;
    step += zv::GameManager::getInstance().pass(step) - 1;
  }
  void passes(int count) {
    for (int i = 0; i < count; ++i)
      pass();
  }
  // Only the step event and the world's update: movement, collisions and deletions.
  void stepAndUpdate() {
    ++step;
    zv::EventStep event(step);
    world().onEvent(event);
    world().update();
  }
  // Draws the world and shows the frame.
  void show() {
    world().draw();
    zv::DisplayManager::getInstance().swapBuffers();
  }

  zv::MemorySurface &screen() { return engine.surface(); }
  zv::ScriptedInput &input() { return engine.input(); }
  zv::ManualPlatform &platform() { return engine.platform(); }

  ZorvanEngine engine;
  int step = 0;
  int loadResult = 0;
};

// A watcher that is no object of the world, to fill an enemy's list of watchers with.
class Bystander final : public Watcher {
public:
  void enemyGone(Enemy *) override {}
};

// Ends a run of the game loop that has gone on far longer than the test meant it to, so
// that a fault shows as a failed expectation rather than a loop without end.
inline void stopRunaway(int pass, int limit = 1000) {
  if (pass >= limit)
    zv::GameManager::getInstance().setGameOver(true);
}

// A path node of this kind at this place.
inline Path *node(zv::Vector where, int kind) {
  Path *path = new Path();
  path->setPosition(where);
  path->setKind(kind);
  return path;
}

// Lays a path through these nodes, in order, and an end marker at endAt; the path state
// then holds them as the set-up would have left them.
inline std::vector<Path *> layPath(const std::vector<std::pair<zv::Vector, int>> &nodes,
                                   zv::Vector endAt) {
  PathState &state = getPathState();
  state.end = node(endAt, PATH_END);
  std::vector<Path *> laid;
  for (const auto &laidNode : nodes) {
    Path *path = node(laidNode.first, laidNode.second);
    if (!laid.empty())
      laid.back()->setNext(path);
    laid.push_back(path);
  }
  laid.back()->setNext(state.end);
  state.head = laid.front();
  state.tail = laid.back();
  laid.push_back(state.end);
  return laid;
}

// The nodes from the head to the end marker, following next.
inline std::vector<Path *> chain() {
  std::vector<Path *> nodes;
  for (Path *path = getPathState().head; path && nodes.size() < 10000; path = path->getNext())
    nodes.push_back(path);
  return nodes;
}

// Every object of the world of this class, in list order.
template <class T> std::vector<T *> all() {
  std::vector<T *> found;
  const zv::ObjectList objects = world().getAllObjects();
  for (int i = 0; i < objects.getCount(); ++i)
    if (auto *object = dynamic_cast<T *>(objects.get(i)))
      found.push_back(object);
  return found;
}

inline bool inWorld(const zv::Object *object) {
  return world().getObjects().contains(object);
}

// The floating texts of the world that read exactly this.
inline std::vector<ScreenText *> texts(const std::string &text) {
  std::vector<ScreenText *> found;
  for (ScreenText *shown : all<ScreenText>())
    if (shown->getText() == text)
      found.push_back(shown);
  return found;
}

// A seed after which the game's generator draws these values modulo 4 in turn; the
// generator is left seeded with it.
inline unsigned seedGiving(const std::vector<int> &draws) {
  zv::Random &random = zv::GameManager::getInstance().getRandom();
  for (unsigned seed = 1;; ++seed) {
    random.seed(seed);
    bool matches = true;
    for (int r : draws)
      matches = matches && random.below(4) == r;
    if (matches) {
      random.seed(seed);
      return seed;
    }
  }
}

// Names the cases of a table by their own name field, for the test's name.
struct ByName {
  template <class Case> std::string operator()(const ::testing::TestParamInfo<Case> &info) const {
    return info.param.name;
  }
};

inline int countLines(const std::string &message) {
  const std::vector<std::string> lines = readLogMessages();
  return static_cast<int>(std::count(lines.begin(), lines.end(), message));
}

// So many characters of row y of the last frame shown, from column x on.
inline std::string shownAt(zv::MemorySurface &screen, int x, int y, size_t length) {
  const std::string row = screen.row(y);
  if (x < 0 || static_cast<size_t>(x) >= row.size())
    return std::string();
  return row.substr(static_cast<size_t>(x), length);
}

} // namespace kit

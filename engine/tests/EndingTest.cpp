// Objects ended every way the guide allows, at every point of a pass: deleted in a
// handler (itself, an earlier or a later object, inside a nested broadcast), in a
// collision from either side, while drawing, after being marked, by another's
// destructor, at shut-down; and objects made before the world starts. Each walk goes on
// over the objects that are left, and each object is deleted once.

#include <zv/EventStep.h>
#include <zv/EventView.h>
#include <zv/GameManager.h>
#include <zv/Object.h>
#include <zv/WorldManager.h>

#include "Journal.h"
#include <zv/testing/TestEngine.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace zv;

namespace {

// An object that writes down its events, its draws and its deletion, and does what it
// is told at each.
class Actor : public Object {
public:
  explicit Actor(std::string actorName, Vector where = Vector(10, 10))
      : name(std::move(actorName)) {
    setPosition(where);
  }
  ~Actor() override {
    journal.push_back(name + " deleted");
    if (onDelete)
      onDelete();
  }

  int eventHandler(const Event &event) override {
    journal.push_back(name + " " + event.getType());
    if (react)
      react(event);
    return 0;
  }

  void draw() override {
    journal.push_back(name + " drawn");
    if (onDraw)
      onDraw();
  }

  std::string name;
  std::function<void(const Event &)> react;
  std::function<void()> onDraw;
  std::function<void()> onDelete;
};

// Does what the first time it is called, and nothing after.
std::function<void()> once(std::function<void()> what) {
  return [what, done = false]() mutable {
    if (done)
      return;
    done = true;
    what();
  };
}

// Does what, once, when the object first hears an event of the type.
std::function<void(const Event &)> on(const std::string &type, std::function<void()> what) {
  return [type, first = once(std::move(what))](const Event &event) mutable {
    if (event.getType() == type)
      first();
  };
}

// A mover one step left of where it runs into what stands at (12, 10).
Actor *mover(const char *name) {
  Actor *actor = new Actor(name, Vector(11, 10));
  actor->setDirection(Vector(1, 0));
  actor->setSpeed(1);
  return actor;
}

void writePosition(const Actor *actor) {
  journal.push_back(actor->name + " at " + at(actor->getPosition()));
}

struct Ending {
  const char *name;
  std::function<void(WorldManager &)> play;
  std::vector<std::string> journal;
  int left; // the objects in the world afterwards
};

const std::vector<Ending> endings = {
    {"itself in its step handler",
     [](WorldManager &world) {
       new Actor("a");
       Actor *b = new Actor("b");
       new Actor("c");
       b->react = on(STEP_EVENT, [b] { delete b; });
       EXPECT_EQ(world.onEvent(EventStep(1)), 3);
     },
     {"a zv::step", "b zv::step", "b deleted", "c zv::step"},
     2},
    {"a later object in a step handler",
     [](WorldManager &world) {
       Actor *a = new Actor("a");
       new Actor("b");
       Actor *c = new Actor("c");
       a->react = on(STEP_EVENT, [c] { delete c; });
       EXPECT_EQ(world.onEvent(EventStep(1)), 2);
     },
     {"a zv::step", "c deleted", "b zv::step"},
     2},
    {"an earlier object in a step handler",
     [](WorldManager &world) {
       Actor *a = new Actor("a");
       Actor *b = new Actor("b");
       b->react = on(STEP_EVENT, [a] { delete a; });
       new Actor("c");
       EXPECT_EQ(world.onEvent(EventStep(1)), 3);
     },
     {"a zv::step", "b zv::step", "a deleted", "c zv::step"},
     2},
    {"a later object in a broadcast made by a handler",
     [](WorldManager &world) {
       Actor *a = new Actor("a");
       Actor *b = new Actor("b");
       Actor *c = new Actor("c");
       a->react = on(STEP_EVENT, [&world] { world.onEvent(EventView("x", 1)); });
       b->react = on(VIEW_EVENT, [c] { delete c; });
       world.onEvent(EventStep(1));
     },
     {"a zv::step", "a zv::view", "b zv::view", "c deleted", "b zv::step"},
     2},
    {"what it runs into, by the mover",
     [](WorldManager &world) {
       Actor *m = mover("mover");
       Actor *wall = new Actor("wall", Vector(12, 10));
       m->react = on(COLLISION_EVENT, [wall] { delete wall; });
       world.update();
       writePosition(m); // nothing is left to block it
     },
     {"mover zv::collision", "wall deleted", "mover at 12,10"},
     1},
    {"the mover, by what it runs into, and the next mover still moves",
     [](WorldManager &world) {
       Actor *wall = new Actor("wall", Vector(12, 10));
       Actor *m = mover("mover");
       Actor *next = new Actor("next", Vector(30, 20));
       next->setSolidness(SPECTRAL);
       next->setDirection(Vector(0, 1));
       next->setSpeed(1);
       wall->react = on(COLLISION_EVENT, [m] { delete m; });
       world.update();
       writePosition(next);
     },
     {"mover zv::collision", "wall zv::collision", "mover deleted", "next at 30,21"},
     2},
    {"the mover, by itself, as it runs into something",
     [](WorldManager &world) {
       Actor *m = mover("mover");
       new Actor("wall", Vector(12, 10));
       m->react = on(COLLISION_EVENT, [m] { delete m; });
       world.update();
     },
     {"mover zv::collision", "mover deleted"},
     1},
    {"the second of two things run into, by the first",
     [](WorldManager &world) {
       Actor *m = mover("mover");
       Actor *first = new Actor("first", Vector(12, 10));
       Actor *second = new Actor("second", Vector(12, 10));
       first->setSolidness(SOFT);
       first->react = on(COLLISION_EVENT, [second] { delete second; });
       world.update();
       writePosition(m);
     },
     {"mover zv::collision", "first zv::collision", "second deleted", "mover at 12,10"},
     2},
    {"itself as it leaves the world",
     [](WorldManager &world) {
       world.setBoundary(Box(Vector(0, 0), Vector(11.5f, 50)));
       Actor *leaver = mover("leaver");
       leaver->setSolidness(SPECTRAL);
       leaver->react = on(OUT_EVENT, [leaver] { delete leaver; });
       world.update();
     },
     {"leaver zv::out", "leaver deleted"},
     0},
    {"itself while drawing",
     [](WorldManager &world) {
       Actor *a = new Actor("a");
       new Actor("b");
       a->onDraw = once([a] { delete a; });
       world.draw();
     },
     {"a drawn", "a deleted", "b drawn"},
     1},
    {"an object of a higher layer while drawing",
     [](WorldManager &world) {
       Actor *low = new Actor("low");
       Actor *high = new Actor("high");
       low->setAltitude(1);
       high->setAltitude(3);
       low->onDraw = once([high] { delete high; });
       world.draw();
     },
     {"low drawn", "high deleted"},
     1},
    {"marked, then deleted",
     [](WorldManager &world) {
       Actor *a = new Actor("a");
       world.markForDelete(a);
       delete a;
       world.update();
     },
     {"a deleted"},
     0},
    {"marked three times, then deleted in a step handler",
     [](WorldManager &world) {
       Actor *a = new Actor("a");
       for (int i = 0; i < 3; ++i)
         world.markForDelete(a);
       a->react = on(STEP_EVENT, [a] { delete a; });
       new Actor("b");
       world.onEvent(EventStep(1));
       world.update();
     },
     {"a zv::step", "a deleted", "b zv::step"},
     1},
    {"marked, taken out of the world, then deleted",
     [](WorldManager &world) {
       Actor *title = new Actor("title");
       world.markForDelete(title);
       world.removeObject(title);
       delete title;
       world.update();
     },
     {"title deleted"},
     0},
    {"marked, by the destructor of another marked object",
     [](WorldManager &world) {
       Actor *a = new Actor("a");
       Actor *b = new Actor("b");
       new Actor("c");
       a->onDelete = [b] { delete b; };
       world.markForDelete(a);
       world.markForDelete(b);
       world.update();
     },
     {"a deleted", "b deleted"},
     1},
    {"at shut-down, by the destructor of an earlier object",
     [](WorldManager &world) {
       Actor *a = new Actor("a");
       new Actor("b");
       Actor *c = new Actor("c");
       a->onDelete = [c] { delete c; };
       world.shutDown();
     },
     {"a deleted", "c deleted", "b deleted"},
     0},
    {"at shut-down, made by a destructor there",
     [](WorldManager &world) {
       Actor *a = new Actor("a");
       new Actor("b");
       a->onDelete = [] { new Actor("late"); };
       world.shutDown();
     },
     {"a deleted", "b deleted", "late deleted"},
     0},
};

// Named by what it does, in a failure's message.
void PrintTo(const Ending &ending, std::ostream *out) {
  *out << ending.name;
}

class EndingTest : public ::testing::TestWithParam<Ending> {
protected:
  void SetUp() override { journal.clear(); }

  TestEngine engine;
};

TEST_P(EndingTest, TheWalksGoOnOverWhatIsLeftAndEachObjectIsDeletedOnce) {
  WorldManager &world = WorldManager::getInstance();
  GetParam().play(world);
  EXPECT_EQ(journal, GetParam().journal);
  EXPECT_EQ(world.getAllObjects().getCount(), GetParam().left);
  // Nothing waits for a second deletion, and each object left hears the next step once.
  journal.clear();
  world.update();
  world.onEvent(EventStep(2));
  world.draw();
  const auto steps = std::count_if(journal.begin(), journal.end(), [](const std::string &line) {
    return line.size() > 8 && line.compare(line.size() - 8, 8, "zv::step") == 0;
  });
  EXPECT_EQ(steps, GetParam().left);
  EXPECT_EQ(std::count_if(
                journal.begin(), journal.end(),
                [](const std::string &line) { return line.find("deleted") != std::string::npos; }),
            0);
}

std::string caseName(const ::testing::TestParamInfo<Ending> &info) {
  std::string name;
  for (const char *c = info.param.name; *c; ++c)
    if (std::isalnum(static_cast<unsigned char>(*c)))
      name += *c;
  return name;
}

INSTANTIATE_TEST_SUITE_P(Deleted, EndingTest, ::testing::ValuesIn(endings), caseName);

// Objects made before the world starts, or between two start-ups, belong to it as any
// other: they hear the first pass, are drawn, and the shut-down deletes them.
TEST(WorldStartUp, KeepsTheObjectsMadeBeforeIt) {
  struct Case {
    const char *name;
    bool startedBefore; // the engine was running when the object was made
  };
  for (const Case &c : {Case{"before the engine starts", false},
                        Case{"between two start-ups of the world", true}}) {
    SCOPED_TRACE(c.name);
    TestEngine::Options options;
    options.startUp = c.startedBefore;
    TestEngine engine(options);
    journal.clear();
    new Actor("early");
    if (c.startedBefore)
      WorldManager::getInstance().startUp();
    else
      ASSERT_EQ(engine.startUp(), 0);
    EXPECT_EQ(WorldManager::getInstance().getAllObjects().getCount(), 1);
    engine.pass();
    GameManager::getInstance().shutDown();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"early zv::step", "early drawn", "early deleted"}));
  }
}

} // namespace

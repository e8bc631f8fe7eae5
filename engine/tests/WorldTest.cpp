// Objects and the world that holds them: identities, defaults, direction and sprite
// settings, animation, box overlap, the object list, a full world, deferred deletion,
// drawing by layer and by view, and the view that follows a point.

#include <zv/DisplayManager.h>
#include <zv/Event.h>
#include <zv/EventCollision.h>
#include <zv/EventKeyboard.h>
#include <zv/EventMouse.h>
#include <zv/EventOut.h>
#include <zv/EventStep.h>
#include <zv/EventText.h>
#include <zv/EventView.h>
#include <zv/Frame.h>
#include <zv/GameManager.h>
#include <zv/LogManager.h>
#include <zv/Object.h>
#include <zv/ObjectList.h>
#include <zv/Sprite.h>
#include <zv/ViewObject.h>
#include <zv/WorldManager.h>

#include "FreshProcess.h"
#include "Journal.h"
#include "ScratchDir.h"
#include <zv/testing/TestEngine.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace zv;

namespace {

// An object that writes down the events it gets, its draws and its deletion.
class Probe : public Object {
public:
  explicit Probe(std::string probeName) : name(std::move(probeName)) {}
  // The entry is written before onDelete runs, so whatever the hook causes comes after it in the
  // journal. The position can still be read here because the Object part is destroyed only after
  // this body.
  ~Probe() override {
    journal.push_back(name + " deleted at " + at(getPosition()));
    if (onDelete)
      onDelete();
  }

  // The entry goes into the journal before react runs, so anything the reaction sets off is
  // recorded after the event that caused it. Collision entries carry the position as well, as in
  // "mover zv::collision at 6,5".
  int eventHandler(const Event &event) override {
    std::string entry = name + " " + event.getType();
    if (event.getType() == COLLISION_EVENT) {
      // The type string is all that vouches for this cast, so an event of another class that has
      // merely been given the collision type must not be sent to a Probe.
      const auto &collision = static_cast<const EventCollision &>(event);
      entry += " at " + at(collision.getPosition());
    }
    journal.push_back(entry);
    if (react)
      react(event);
    return 0;
  }

  // Journal order is the order in which draws begin: the entry comes first, then the hook, then
  // the real drawing. A hook can therefore change other objects before the world goes on to them.
  void draw() override {
    journal.push_back(name + " drawn");
    if (onDraw)
      onDraw();
    Object::draw();
  }

  std::string name;
  // The three hooks are optional. Each is tested before the call, because calling an empty
  // std::function throws.
  std::function<void()> onDraw;
  std::function<void(const Event &)> react;
  std::function<void()> onDelete;
};

// Entries carry no name, so a test can count view draws but cannot tell two of these views apart.
class DrawnView : public ViewObject {
public:
  void draw() override {
    journal.push_back("view drawn");
    ViewObject::draw();
  }
};

// A sprite of 1 x 1 frames, one per character of the text.
std::unique_ptr<Sprite> spriteOf(const std::string &frames, int width = 1, int height = 1) {
  // The count is the number of characters divided by the cells in a frame: "ab" at 1 x 1 gives 2,
  // and 15 characters at 5 x 3 give 1. Width and height must be above zero, or this divides by
  // zero.
  const int count = static_cast<int>(frames.size()) / (width * height);
  const auto frameSize = static_cast<std::size_t>(width * height);
  auto sprite = std::make_unique<Sprite>(count);
  sprite->setWidth(width);
  sprite->setHeight(height);
  // The bound lets in whole frames only, so leftover characters at the end are dropped, in step
  // with the rounded-down count above.
  for (std::size_t start = 0; start + frameSize <= frames.size(); start += frameSize)
    sprite->addFrame(Frame(width, height, frames.substr(start, frameSize)));
  return sprite;
}

// GoogleTest builds a new fixture for each test, so each one gets its own engine. The journal is
// shared between tests and has to be emptied by hand. SetUp() runs after the members are built, so
// entries written while the engine starts are cleared too.
class WorldTest : public ::testing::Test {
protected:
  void SetUp() override { journal.clear(); }

  // Members are built in the order they are declared, so the engine is up before the world
  // reference below is taken.
  TestEngine engine;
  WorldManager &world = WorldManager::getInstance();
};

TEST(WorldIds, CountFromZeroAndAreNeverReused) {
  // The counter starts afresh only with the process.
  inFreshProcess([] {
    TestEngine engine;
    WorldManager &world = WorldManager::getInstance();
    Object *first = new Object;
    Object *second = new Object;
    EXPECT_EQ(first->getId(), 0);
    EXPECT_EQ(second->getId(), 1);
    // An object can go by a plain delete, as here, or by a mark and an update, as further down.
    // Neither way gives its number back: after 0 and 1 the next ids are 2 and then 3.
    delete second;
    EXPECT_EQ((new Object)->getId(), 2);
    world.markForDelete(first);
    world.update();
    EXPECT_EQ((new Object)->getId(), 3);
  });
}

TEST_F(WorldTest, ANewObjectIsAHardStillOneCellBoxAtTheOriginInTheWorld) {
  Object *object = new Object;
  EXPECT_EQ(object->getType(), "Object");
  EXPECT_EQ(object->getPosition(), Vector(0, 0));
  EXPECT_EQ(object->getAltitude(), 2);
  EXPECT_EQ(object->getSolidness(), HARD);
  EXPECT_FALSE(object->getNoSoft());
  EXPECT_EQ(object->getBox().corner, Vector(0, 0));
  EXPECT_EQ(object->getBox().farCorner, Vector(1, 1));
  EXPECT_EQ(object->getSprite(), nullptr);
  EXPECT_EQ(object->getVelocity(), Vector(0, 0));
  EXPECT_EQ(object->getSpriteSlowdown(), 1);
  EXPECT_EQ(object->getTransparency(), '0');
  EXPECT_TRUE(object->hasBackground());
  EXPECT_TRUE(object->isCentered());
  // Nothing here calls insertObject(): the constructor itself puts the object into the world.
  ASSERT_EQ(world.getAllObjects().getCount(), 1);
  EXPECT_EQ(world.getAllObjects().get(0), object);
}

TEST_F(WorldTest, DirectionIsStoredWithLengthOneUnlessItHasNone) {
  struct Case {
    Vector given;
    Vector stored;
  };
  // (3, 4) has length 5 and so becomes (0.6, 0.8), which at speed 2 gives a velocity of (1.2,
  // 1.6). (0, 0) has to be kept as it is, since dividing it by its length would give NaN.
  const std::vector<Case> cases = {
      {{3, 4}, {0.6f, 0.8f}}, {{0, 0}, {0, 0}}, {{0, -2}, {0, -1}}, {{-0.5f, 0}, {-1, 0}}};
  // One object serves all the cases, so (0, 0) arrives when (0.6, 0.8) is already stored. The test
  // would fail if a zero direction were ignored instead of stored.
  Object *object = new Object;
  object->setSpeed(2);
  for (const Case &c : cases) {
    SCOPED_TRACE(at(c.given));
    object->setDirection(c.given);
    EXPECT_FLOAT_EQ(object->getDirection().x, c.stored.x);
    EXPECT_FLOAT_EQ(object->getDirection().y, c.stored.y);
    EXPECT_FLOAT_EQ(object->getVelocity().x, 2 * c.stored.x);
    EXPECT_FLOAT_EQ(object->getVelocity().y, 2 * c.stored.y);
  }
}

TEST_F(WorldTest, ASpriteRestartsTheAnimationAndCentresTheBoxOnThePosition) {
  struct Case {
    int width, height;
    Box box;
  };
  // The expected box reaches half the sprite's size to each side of the origin: 5 x 3 gives 2.5
  // and 1.5.
  const std::vector<Case> cases = {{5, 3, Box(Vector(-2.5f, -1.5f), Vector(2.5f, 1.5f))},
                                   {3, 1, Box(Vector(-1.5f, -0.5f), Vector(1.5f, 0.5f))}};
  for (const Case &c : cases) {
    auto sprite =
        spriteOf(std::string(static_cast<size_t>(c.width * c.height), '#'), c.width, c.height);
    Object *object = new Object;
    // Each value set from here down to the slowdown count differs from what is expected after
    // setSprite(), so a setting that the sprite failed to reset would show up.
    object->setBox(Box(Vector(7, 7), Vector(9, 9)));
    object->setCentered(false);
    object->setSpriteIndex(4);
    object->setSpriteSlowdown(0);
    object->setSpriteSlowdownCount(2);
    object->setSprite(sprite.get());
    EXPECT_EQ(object->getBox().corner, c.box.corner);
    EXPECT_EQ(object->getBox().farCorner, c.box.farCorner);
    EXPECT_TRUE(object->isCentered());
    EXPECT_EQ(object->getSpriteIndex(), 0);
    EXPECT_EQ(object->getSpriteSlowdown(), 1);
    EXPECT_EQ(object->getSpriteSlowdownCount(), 0);

    // Taking the sprite away changes nothing else, and nothing is drawn.
    object->setSprite(nullptr);
    EXPECT_EQ(object->getBox().corner, c.box.corner);
    EXPECT_EQ(object->getSpriteIndex(), 0);
    // The size is compared with the one just before the draw, not with zero, so the check holds
    // whatever the frame already contains.
    const size_t drawn = DisplayManager::getInstance().getFrame().size();
    object->draw();
    EXPECT_EQ(DisplayManager::getInstance().getFrame().size(), drawn);
  }
}

TEST_F(WorldTest, EachFrameIsShownForSlowdownDrawsInTurn) {
  struct Case {
    int slowdown;
    int startIndex;
    std::string shown; // the frame letter of each draw; blank for the empty frame
  };
  // With slowdown 3 each letter lasts three draws and the animation wraps after the last:
  // "aaabbbaa". Slowdown 0 stays on the starting frame for good. Index 5 lies past the two frames,
  // so the first draw leaves the cell blank and the next one starts again at "a".
  const std::vector<Case> cases = {
      {3, 0, "aaabbbaa"}, {1, 0, "ababa"}, {2, 1, "bbaab"},
      {0, 0, "aaaa"},     {0, 1, "bbbb"},  {1, 5, " ab"},
  };
  auto sprite = spriteOf("ab");
  for (const Case &c : cases) {
    SCOPED_TRACE("slowdown " + std::to_string(c.slowdown) + " from " +
                 std::to_string(c.startIndex));
    Object *object = new Object;
    object->setPosition(Vector(5, 5));
    // The sprite has to be set before the slowdown and the index, because setSprite() resets both.
    object->setSprite(sprite.get());
    object->setSpriteSlowdown(c.slowdown);
    object->setSpriteIndex(c.startIndex);
    std::string shown;
    for (size_t i = 0; i < c.shown.size(); ++i) {
      // Each draw goes into a frame of its own. Without the swap, a draw that shows nothing would
      // leave the previous letter to be read.
      DisplayManager::getInstance().swapBuffers();
      object->draw();
      shown += engine.surface().cellOf(DisplayManager::getInstance().getFrame(), 5, 5).character;
    }
    EXPECT_EQ(shown, c.shown);
    delete object;
  }
}

// isType() answers as comparing getType() does, for every engine event against every
// engine type name and its copy, for a copied event, and once the type is set again.
TEST(EventType, IsTypeAnswersAsComparingTheTypeStrings) {
  zv::EventView view("Health", 1);
  zv::EventView copied = view;
  zv::EventStep renamed;
  renamed.setType(zv::COLLISION_EVENT);
  zv::Event custom;
  // The type is given as a literal, not as STEP_EVENT, so isType() can only be right if it
  // compares the characters.
  custom.setType("zv::step");
  // The order matters to the clean-up at the end: the first four entries are local variables, and
  // those from index 4 on are allocated with new.
  const std::vector<const zv::Event *> events = {&view,
                                                 &copied,
                                                 &renamed,
                                                 &custom,
                                                 new zv::EventStep(3),
                                                 new zv::EventOut,
                                                 new zv::EventCollision,
                                                 new zv::EventKeyboard,
                                                 new zv::EventMouse,
                                                 new zv::EventText("Score", "1")};
  for (const zv::Event *event : events) {
    for (const std::string *type :
         {&zv::STEP_EVENT, &zv::OUT_EVENT, &zv::COLLISION_EVENT, &zv::VIEW_EVENT, &zv::TEXT_EVENT,
          &zv::KEYBOARD_EVENT, &zv::MOUSE_EVENT, &zv::UNDEFINED_EVENT}) {
      // The copy has the same characters at another address. An isType() that only compared
      // addresses would pass with *type and fail with this.
      const std::string copy = *type;
      EXPECT_EQ(event->isType(*type), event->getType() == *type) << event->getType() << " " << copy;
      EXPECT_EQ(event->isType(copy), event->getType() == copy) << event->getType() << " " << copy;
    }
  }
  // The loop only shows that isType() and getType() agree. These fixed answers would also catch
  // the two being wrong together, for instance if a copy lost its type.
  EXPECT_TRUE(copied.isType(zv::VIEW_EVENT));
  EXPECT_TRUE(renamed.isType(zv::COLLISION_EVENT));
  // Once renamed, an event must stop answering to the type its class gave it.
  EXPECT_FALSE(renamed.isType(zv::STEP_EVENT));
  EXPECT_TRUE(custom.isType(zv::STEP_EVENT));
  // Entries 0 to 3 are local variables and must not be deleted.
  for (size_t i = 4; i < events.size(); ++i)
    delete events[i];
}

TEST(BoxIntersectsBox, ClosedIntervalsOnBothAxesAndNaNOverlapsNothing) {
  // Every comparison with NaN is false. The overlap must therefore be a set of conditions that all
  // have to hold; written as "not apart on either axis", it would count NaN as overlapping.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Box unit(Vector(0, 0), Vector(1, 1));
  struct Case {
    const char *name;
    Box other;
    bool overlaps;
  };
  const std::vector<Case> cases = {
      {"the same box", unit, true},
      {"inside", Box(Vector(0.25f, 0.25f), Vector(0.75f, 0.75f)), true},
      {"around", Box(Vector(-1, -1), Vector(2, 2)), true},
      {"touching the right edge", Box(Vector(1, 0), Vector(2, 1)), true},
      {"touching the left edge", Box(Vector(-1, 0), Vector(0, 1)), true},
      {"touching the bottom edge", Box(Vector(0, 1), Vector(1, 2)), true},
      {"touching at a corner", Box(Vector(1, 1), Vector(2, 2)), true},
      {"1.01 to the right", Box(Vector(1.01f, 0), Vector(2, 1)), false},
      {"0.01 above", Box(Vector(0, -1.01f), Vector(1, -0.01f)), false},
      {"overlapping in x only", Box(Vector(0.5f, 3), Vector(1.5f, 4)), false},
      {"overlapping in y only", Box(Vector(3, 0.5f), Vector(4, 1.5f)), false},
      {"NaN corner", Box(Vector(nan, 0), Vector(1, 1)), false},
      {"NaN position", Box(Vector(nan, 0), Vector(nan, 1)), false},
      {"NaN far corner", Box(Vector(0, 0), Vector(1, nan)), false},
  };
  for (const Case &c : cases) {
    // The intervals are closed: the unit box ends at 1, so a box starting at 1 touches it and
    // counts, while one starting at 1.01 does not. Both argument orders are tried because a
    // mistake in one comparison can show in one order only.
    EXPECT_EQ(boxIntersectsBox(unit, c.other), c.overlaps) << c.name;
    EXPECT_EQ(boxIntersectsBox(c.other, unit), c.overlaps) << c.name << ", the other way";
  }
}

TEST(BoxIntersectsBox, TheWorldBoxIsTheBoxMovedByThePosition) {
  TestEngine engine;
  Object *object = new Object;
  object->setBox(Box(Vector(-1, -0.5f), Vector(2, 0.5f)));
  object->setPosition(Vector(10, 20));
  // The position is added to both corners: (-1, -0.5) moved by (10, 20) is (9, 19.5), and (2, 0.5)
  // becomes (12, 20.5).
  EXPECT_EQ(getWorldBox(object).corner, Vector(9, 19.5f));
  EXPECT_EQ(getWorldBox(object).farCorner, Vector(12, 20.5f));
  // Given a position, the function uses that one in place of the object's own, which is still (10,
  // 20). This makes it possible to ask where the box would be before moving.
  EXPECT_EQ(getWorldBox(object, Vector(0, 0)).corner, Vector(-1, -0.5f));
  EXPECT_EQ(getWorldBox(object, Vector(0, 0)).farCorner, Vector(2, 0.5f));
}

TEST(BoxCentre, LiesHalfwayBetweenTheCornersWhereverTheBoxIs) {
  EXPECT_EQ(Box().getCentre(), Vector(0, 0));
  EXPECT_EQ(Box(Vector(0, 0), Vector(128, 43)).getCentre(), Vector(64, 21.5f));
  // The centre is the mean of the corners: (136 + 264) / 2 = 200 and (178.5 + 221.5) / 2 = 200.
  // Half the size alone would give 64 and 21.5, which is right only for a box that starts at the
  // origin, as in the line above.
  EXPECT_EQ(Box(Vector(136, 178.5f), Vector(264, 221.5f)).getCentre(), Vector(200, 200));
  EXPECT_EQ(Box(Vector(-78, -23), Vector(50, 20)).getCentre(), Vector(-14, -1.5f));
}

// Distinct pointers that are never followed: the list only stores and compares them.
class ObjectListTest : public ::testing::Test {
protected:
  // The address of slot i stands for object i, so subtracting the start of storage from a pointer
  // gives the number back. Storage must not be resized during a test, since that could move the
  // slots and spoil the pointers already handed out.
  Object *fake(int i) { return reinterpret_cast<Object *>(&storage[static_cast<size_t>(i)]); }
  // This reads by index and not through the iterators, so it does not depend on what the range-for
  // tests examine. Every entry must come from fake(), as the subtraction means nothing for a null
  // entry.
  std::vector<std::string> names(const ObjectList &list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.getCount(); ++i)
      out.push_back(std::to_string(reinterpret_cast<long *>(list.get(i)) - storage.data()));
    return out;
  }
  // The two slots beyond the capacity are for the full list test, which uses the numbers
  // MAX_OBJECTS and MAX_OBJECTS + 1.
  std::vector<long> storage = std::vector<long>(MAX_OBJECTS + 2);
};

TEST_F(ObjectListTest, InsertKeepsOrderAndRemoveClosesUpOnTheFirstEqualEntry) {
  ObjectList list;
  for (int i : {0, 1, 2, 1, 3})
    EXPECT_EQ(list.insert(fake(i)), 0);
  EXPECT_EQ(names(list), (std::vector<std::string>{"0", "1", "2", "1", "3"}));
  // Only the first of the two equal entries goes, and the later ones move down one place in order.
  // The second 1 stays.
  EXPECT_EQ(list.remove(fake(1)), 0);
  EXPECT_EQ(names(list), (std::vector<std::string>{"0", "2", "1", "3"}));
  // Removing something that is not in the list reports -1 and leaves the entries alone.
  EXPECT_EQ(list.remove(fake(9)), -1);
  EXPECT_EQ(names(list), (std::vector<std::string>{"0", "2", "1", "3"}));
  EXPECT_EQ(list.remove(fake(3)), 0);
  EXPECT_EQ(list.remove(fake(0)), 0);
  EXPECT_EQ(names(list), (std::vector<std::string>{"2", "1"}));
  list.clear();
  EXPECT_EQ(list.getCount(), 0);
  EXPECT_EQ(list.remove(fake(2)), -1);
}

TEST_F(ObjectListTest, AFullListRefusesAndStaysAsItWas) {
  ObjectList list;
  for (int i = 0; i < MAX_OBJECTS; ++i)
    ASSERT_EQ(list.insert(fake(i)), 0);
  EXPECT_EQ(list.insert(fake(MAX_OBJECTS)), -1);
  EXPECT_EQ(list.getCount(), MAX_OBJECTS);
  EXPECT_EQ(list.get(MAX_OBJECTS - 1), fake(MAX_OBJECTS - 1));
  // Room again after a removal, at the end.
  EXPECT_EQ(list.remove(fake(0)), 0);
  // Removing the first entry moved all the others down, so entry 1 is now at index 0 and the new
  // one takes the freed last index.
  EXPECT_EQ(list.insert(fake(MAX_OBJECTS + 1)), 0);
  EXPECT_EQ(list.get(0), fake(1));
  EXPECT_EQ(list.get(MAX_OBJECTS - 1), fake(MAX_OBJECTS + 1));
}

TEST_F(ObjectListTest, ACopyIsIndependentOfItsOriginal) {
  ObjectList original;
  original.insert(fake(0));
  original.insert(fake(1));
  ObjectList copy = original;
  ObjectList assigned;
  // The target already holds an entry, so the test shows that assignment replaces the old contents
  // and does not add to them.
  assigned.insert(fake(7));
  assigned = original;
  // Both copies exist by now. Changing the original and one copy afterwards would show through if
  // any of the three lists shared their entries.
  original.remove(fake(0));
  original.insert(fake(2));
  copy.insert(fake(3));
  EXPECT_EQ(names(original), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(names(copy), (std::vector<std::string>{"0", "1", "3"}));
  EXPECT_EQ(names(assigned), (std::vector<std::string>{"0", "1"}));
}

// A range-for over a list made by insert, remove and forget, with what the loop's body
// does to the list at each entry it is given (nothing when there is no change).
struct LoopCase {
  const char *name;
  std::vector<int> inserted;
  std::vector<int> removed;
  // These are dropped with forget() and not remove(). Its second argument is given as -1 in some
  // places and as the entry's index in others, and both must work.
  std::vector<int> forgotten;
  std::function<void(ObjectList &, int visiting)> change;
  std::vector<std::string> seen;
};

TEST_F(ObjectListTest, ARangeForGivesTheEntriesInOrderPassingOverNoneAndFollowingChanges) {
  std::vector<std::string> all;
  std::vector<int> full;
  for (int i = 0; i < MAX_OBJECTS; ++i) {
    full.push_back(i);
    all.push_back(std::to_string(i));
  }
  // Wraps an action so that it runs only when the loop stands at the entry with the given number.
  // The other visits leave the list alone.
  auto atEntry = [](int at, std::function<void(ObjectList &)> act) {
    return [at, act = std::move(act)](ObjectList &list, int visiting) {
      if (visiting == at)
        act(list);
    };
  };
  // A range-for calls end() once, before the first entry, yet entries added or removed during the
  // loop must count, so the end test has to look at the list as it is now. Removing the entry at
  // hand pulls the next one into its place: with 0, 1, 2, 3, removing 1 at index 1 puts 2 there,
  // the loop steps on to index 2, and 3 is seen next.
  const std::vector<LoopCase> cases = {
      {"empty", {}, {}, {}, nullptr, {}},
      {"full to capacity", full, {}, {}, nullptr, all},
      {"after removals", {0, 1, 2, 3, 4}, {1, 4}, {}, nullptr, {"0", "2", "3"}},
      {"removed down to nothing", {0, 1}, {0, 1}, {}, nullptr, {}},
      {"forgotten before", {0, 1, 2, 3}, {}, {0, 2}, nullptr, {"1", "3"}},
      {"every entry forgotten before", {0, 1, 2}, {}, {0, 1, 2}, nullptr, {}},
      {"a later entry forgotten during",
       {0, 1, 2, 3},
       {},
       {},
       atEntry(0, [this](ObjectList &list) { list.forget(fake(2), -1); }),
       {"0", "1", "3"}},
      {"emptied during with forget",
       {0, 1, 2, 3},
       {},
       {},
       atEntry(1,
               [this](ObjectList &list) {
                 // The entries were inserted as 0 to 3, so each number is also its index. The loop
                 // forgets entries already visited, the one at hand and those still to come.
                 for (int i : {0, 1, 2, 3})
                   list.forget(fake(i), i);
               }),
       {"0", "1"}},
      {"cleared during",
       {0, 1, 2, 3},
       {},
       {},
       atEntry(1, [](ObjectList &list) { list.clear(); }),
       {"0", "1"}},
      {"the entry at hand removed during passes over the next",
       {0, 1, 2, 3},
       {},
       {},
       atEntry(1, [this](ObjectList &list) { list.remove(fake(1)); }),
       {"0", "1", "3"}},
      {"the last entry removed during",
       {0, 1, 2},
       {},
       {},
       atEntry(1, [this](ObjectList &list) { list.remove(fake(2)); }),
       {"0", "1"}},
      {"inserted during is reached",
       {0, 1},
       {},
       {},
       atEntry(1, [this](ObjectList &list) { list.insert(fake(7)); }),
       {"0", "1", "7"}},
  };
  for (const LoopCase &c : cases) {
    SCOPED_TRACE(c.name);
    ObjectList list;
    for (int i : c.inserted)
      ASSERT_EQ(list.insert(fake(i)), 0);
    for (int i : c.removed)
      ASSERT_EQ(list.remove(fake(i)), 0);
    for (int i : c.forgotten)
      ASSERT_TRUE(list.forget(fake(i), -1));
    std::vector<std::string> seen;
    // Only the cases without a change can run on a const list, because a change needs one it can
    // modify. The result is cleared afterwards so that the second loop starts empty.
    if (!c.change) {
      // The same through a list the loop cannot change.
      const ObjectList &constant = list;
      for (Object *object : constant)
        seen.push_back(std::to_string(reinterpret_cast<long *>(object) - storage.data()));
      EXPECT_EQ(seen, c.seen) << "as a const list";
      seen.clear();
    }
    for (Object *object : list) {
      // A null entry must not reach the loop's body, and the subtraction below would give a
      // meaningless number for one.
      ASSERT_NE(object, nullptr);
      const long visiting = reinterpret_cast<long *>(object) - storage.data();
      // The entry is noted before the change is made, so one that removes itself still counts as
      // seen.
      seen.push_back(std::to_string(visiting));
      if (c.change)
        c.change(list, static_cast<int>(visiting));
    }
    EXPECT_EQ(seen, c.seen);
  }
}

TEST_F(ObjectListTest, AnEntrySetThroughTheIteratorIsWhatTheListHolds) {
  ObjectList list;
  for (int i : {0, 1, 2})
    list.insert(fake(i));
  // The iterator gives a reference to the slot itself, so assigning null changes the list. The
  // slot still counts, which leaves getCount() at 3, but later loops pass over it.
  for (Object *&entry : list)
    if (entry == fake(1))
      entry = nullptr;
  EXPECT_EQ(list.getCount(), 3);
  EXPECT_EQ(list.get(1), nullptr);
  // Standard algorithms take the iterators too, and a copy has its own.
  const ObjectList copy = list;
  // The copy was taken before this and still yields 0 and 2, with the null between them skipped.
  // The list itself is left with only 0.
  list.forget(fake(2), 2);
  EXPECT_EQ(std::distance(copy.begin(), copy.end()), 2);
  EXPECT_TRUE(std::find(copy.begin(), copy.end(), fake(2)) != copy.end());
  EXPECT_EQ(std::distance(list.begin(), list.end()), 1);
}

TEST_F(WorldTest, TheObjectAfterTheFiveThousandthStaysOutsideTheWorld) {
  std::vector<Object *> made;
  for (int i = 0; i < MAX_OBJECTS; ++i)
    made.push_back(new Object);
  auto sprite = spriteOf("x");
  // The world is already full, so the constructor finds no room for this one. It gets a sprite, a
  // speed and a place inside the view so that it would be moved and drawn if the world held it
  // after all.
  Probe *extra = new Probe("extra");
  extra->setSprite(sprite.get());
  extra->setPosition(Vector(3, 3));
  extra->setDirection(Vector(1, 0));
  extra->setSpeed(1);

  const ObjectList before = world.getAllObjects();
  ASSERT_EQ(before.getCount(), MAX_OBJECTS);
  EXPECT_FALSE(before.contains(extra));
  // The answer is the number of objects the event reached, which leaves out the extra one.
  EXPECT_EQ(world.onEvent(EventStep(1)), MAX_OBJECTS);
  world.update();
  world.draw();
  // This has to be checked before the delete below, because the probe's destructor writes to the
  // journal.
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(extra->getPosition(), Vector(3, 3));

  delete extra;
  // Deleting an object that the world never held must not disturb the list, so every entry is
  // compared with the order of creation.
  const ObjectList after = world.getAllObjects();
  ASSERT_EQ(after.getCount(), MAX_OBJECTS);
  for (int i = 0; i < MAX_OBJECTS; ++i)
    ASSERT_EQ(after.get(i), made[static_cast<size_t>(i)]) << i;
}

TEST_F(WorldTest, AnObjectOfferedAgainIsRecordedOnceAndDeletedOnce) {
  const struct {
    const char *name;
    int others; // objects made before it
    int answer; // what insertObject says to it again
    int count;  // the objects in the world afterwards
  } cases[] = {{"in the world", 0, 0, 1}, {"outside a full world", MAX_OBJECTS, -1, MAX_OBJECTS}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    // Each case ends by shutting the world down, so the next one has to start it again.
    world.startUp();
    for (int i = 0; i < c.others; ++i)
      new Object;
    // The constructor makes the first offer, and the loop below makes the second, third and
    // fourth.
    Probe *probe = new Probe("p");
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(world.insertObject(probe), c.answer);
    EXPECT_EQ(world.getAllObjects().getCount(), c.count);
    // The probe is deleted here even when the full world had no room for it, and only once in
    // spite of the repeated offers. The other objects are plain ones and leave nothing in the
    // journal.
    world.shutDown();
    EXPECT_EQ(journal, (std::vector<std::string>{"p deleted at 0,0"}));
  }
}

TEST_F(WorldTest, AnObjectMarkedThreeTimesIsDeletedOnce) {
  Probe *probe = new Probe("p");
  new Probe("q");
  // A repeated mark still reports success but must not add a second entry, or the update would
  // delete the same object twice.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(world.markForDelete(probe), 0);
  EXPECT_TRUE(world.getAllObjects().contains(probe));
  world.update();
  EXPECT_EQ(journal, (std::vector<std::string>{"p deleted at 0,0"}));
  EXPECT_EQ(world.getAllObjects().getCount(), 1);
  world.update();
  EXPECT_EQ(journal.size(), 1u);
}

TEST_F(WorldTest, AMarkBeyondAFullDeletionListFailsAndTheObjectStays) {
  // Flushing writes each message out at once, so the warning can already be read back while the
  // test is running.
  LogManager::getInstance().setFlush(true);
  for (int i = 0; i < MAX_OBJECTS; ++i)
    ASSERT_EQ(world.markForDelete(new Object), 0);
  // The loop has filled both the world and the deletion list, so this probe fits in neither. The
  // test keeps the pointer and deletes it at the end.
  Probe *extra = new Probe("extra"); // outside the full world, not yet deleted
  EXPECT_EQ(world.markForDelete(extra), -1);
  EXPECT_EQ(readLogMessages().back(), "WARN  WorldManager::markForDelete() The deletion list is "
                                      "full: object " +
                                          std::to_string(extra->getId()) + " stays in the world");
  world.update();
  EXPECT_EQ(world.getAllObjects().getCount(), 0);
  EXPECT_TRUE(journal.empty());
  delete extra;
}

TEST_F(WorldTest, ObjectsMarkedByADestructorGoInTheSameUpdate) {
  Probe *first = new Probe("first");
  Probe *second = new Probe("second");
  // The hook runs inside the first probe's destructor, while the update is working through the
  // deletion list. The update must therefore notice entries that are added as it goes.
  first->onDelete = [&] { world.markForDelete(second); };
  world.markForDelete(first);
  world.update();
  EXPECT_EQ(journal, (std::vector<std::string>{"first deleted at 0,0", "second deleted at 0,0"}));
  EXPECT_EQ(world.getAllObjects().getCount(), 0);
}

TEST_F(WorldTest, DeletionWaitsForTheEndOfTheUpdate) {
  auto sprite = spriteOf("@");
  Probe *mover = new Probe("mover");
  mover->setSprite(sprite.get());
  mover->setPosition(Vector(5, 5));
  mover->setDirection(Vector(1, 0));
  mover->setSpeed(1);
  // The mark is made during the step, before the move. The mover must still move, collide and
  // receive its collision event in that pass, and it goes only at the end of the update, before
  // the drawing.
  mover->react = [&](const Event &event) {
    if (event.getType() == STEP_EVENT)
      world.markForDelete(mover);
  };
  Probe *wall = new Probe("wall");
  wall->setSolidness(SOFT);
  // With the default box the wall runs from 6.5 to 7.5. The mover's centred box covers 5.5 to 6.5
  // after the move, so the two only touch, which counts as a collision. The wall is soft and lets
  // the mover arrive at (6, 5).
  wall->setPosition(Vector(6.5f, 5)); // the mover's box will end at 6.5
  // The run has to be ended from inside. Setting game over in pass 2 still lets that pass finish,
  // which is why the wall is stepped and drawn once more.
  engine.input().setScript([](int pass) {
    if (pass == 2)
      GameManager::getInstance().setGameOver(true);
  });

  GameManager::getInstance().run();
  EXPECT_EQ(journal,
            (std::vector<std::string>{"mover zv::step", "wall zv::step", // pass 1: the step
                                      "mover zv::collision at 6,5",      // the move
                                      "wall zv::collision at 6,5",       //
                                      "mover deleted at 6,5",            // end of the update
                                      "wall drawn",                      // the drawing
                                      "wall zv::step", "wall drawn"}));  // pass 2
  EXPECT_FALSE(world.getAllObjects().contains(mover));
  EXPECT_FALSE(engine.surface().shows("@"));
}

TEST_F(WorldTest, AnObjectMadeByACollisionHandlerMovesInTheSameUpdate) {
  Probe *mover = new Probe("mover");
  mover->setDirection(Vector(1, 0));
  mover->setSpeed(1);
  Probe *spawner = new Probe("spawner");
  // The mover's box covers 1 to 2 after one step and touches the spawner's, which covers 2 to 3.
  // That sets off the collision in the first update.
  spawner->setPosition(Vector(2, 0));
  spawner->setSolidness(SOFT);
  Probe *spawned = nullptr;
  spawner->react = [&](const Event &event) {
    // The second condition keeps a further collision event from making another object and
    // replacing the pointer checked below.
    if (event.getType() == COLLISION_EVENT && !spawned) {
      spawned = new Probe("spawned");
      spawned->setSolidness(SPECTRAL);
      spawned->setPosition(Vector(20, 20));
      spawned->setDirection(Vector(0, 1));
      spawned->setSpeed(0.5f);
    }
  };
  world.update();
  ASSERT_NE(spawned, nullptr);
  EXPECT_EQ(mover->getPosition(), Vector(1, 0));
  // The new object has already moved by its speed of 0.5. The moving part of the update therefore
  // follows objects added while it runs, unlike a broadcast.
  EXPECT_EQ(spawned->getPosition(), Vector(20, 20.5f));
}

TEST_F(WorldTest, ABroadcastReachesTheObjectsThatWereThereWhenItStarted) {
  Probe *maker = new Probe("maker");
  maker->react = [&](const Event &event) {
    if (event.getType() == STEP_EVENT)
      new Probe("late");
  };
  new Probe("other");
  // Only the two objects present at the start are counted and get the event. The late one joins
  // the world, making three, but has no step entry in the journal.
  EXPECT_EQ(world.onEvent(EventStep(1)), 2);
  EXPECT_EQ(journal, (std::vector<std::string>{"maker zv::step", "other zv::step"}));
  EXPECT_EQ(world.getAllObjects().getCount(), 3);
}

TEST_F(WorldTest, LowerAltitudesAreDrawnFirstAndOutOfRangeOnesNever) {
  struct Made {
    const char *name;
    int altitude;
  };
  for (const Made &made : std::vector<Made>{{"three", 3},
                                            {"one", 1},
                                            {"minus one", -1},
                                            {"four", 4},
                                            {"two a", 2},
                                            {"five", 5},
                                            {"zero", 0},
                                            {"two b", 2}}) {
    Probe *probe = new Probe(made.name);
    // All the probes share one place inside the view, so only the altitude decides who is drawn
    // and when.
    probe->setPosition(Vector(10, 10));
    probe->setAltitude(made.altitude);
  }
  world.draw();
  // Layers 0 to 4 are drawn in rising order, while -1 and 5 leave no entry. Objects on the same
  // layer keep the order in which they were made, so "two a" comes before "two b".
  EXPECT_EQ(journal, (std::vector<std::string>{"zero drawn", "one drawn", "two a drawn",
                                               "two b drawn", "three drawn", "four drawn"}));
}

// A draw that changes layers moves the objects not yet drawn: each is drawn at the layer
// it has when the drawing reaches it.
TEST_F(WorldTest, ALayerChangedWhileDrawingCountsFromThere) {
  Probe *changer = new Probe("a");
  Probe *raised = new Probe("b");
  Probe *lowered = new Probe("c");
  Probe *ground = new Probe("d");
  for (Probe *probe : {changer, raised, lowered, ground})
    probe->setPosition(Vector(10, 10));
  changer->setAltitude(1);
  raised->setAltitude(1);
  lowered->setAltitude(2);
  ground->setAltitude(0);
  // The hook runs while layer 1 is being drawn. "c" drops into that layer behind "a" and is drawn
  // in it, while "b" leaves before its turn and waits for layer 3. The result is d, a, c, b.
  changer->onDraw = [&] {
    lowered->setAltitude(1);
    raised->setAltitude(3);
  };
  world.draw();
  EXPECT_EQ(journal, (std::vector<std::string>{"d drawn", "a drawn", "c drawn", "b drawn"}));
}

TEST_F(WorldTest, TheHigherLayerCoversTheLowerOnScreen) {
  auto high = spriteOf("H");
  auto low = spriteOf("L");
  // The higher object is made first, so drawing in order of creation would leave "L" on top. Only
  // the altitude can put "H" there.
  Object *first = new Object;
  first->setSprite(high.get());
  first->setAltitude(3);
  first->setPosition(Vector(4, 4));
  Object *second = new Object;
  second->setSprite(low.get());
  second->setAltitude(1);
  second->setPosition(Vector(4, 4));
  world.draw();
  EXPECT_EQ(engine.surface().cellOf(DisplayManager::getInstance().getFrame(), 4, 4).character, 'H');
}

TEST_F(WorldTest, OnlyObjectsWhoseBoxMeetsTheViewAreDrawnButViewObjectsAlways) {
  // The view is the window: (0, 0) to (64, 24). Boxes are 1 x 1 from the position.
  struct Case {
    Vector position;
    bool viewObject;
    bool drawn;
  };
  // Touching the view is enough to be drawn: a box at 64 starts on the right edge, and one at -1
  // ends at 0 on the left edge. At 64.01 and -1.01 they miss it by 0.01.
  const std::vector<Case> cases = {
      {{10, 10}, false, true},      {{64, 10}, false, true},      {{64.01f, 10}, false, false},
      {{-1, 10}, false, true},      {{-1.01f, 10}, false, false}, {{10, 24}, false, true},
      {{10, 24.01f}, false, false}, {{10, -1.01f}, false, false}, {{-1, -1}, false, true},
      {{300, 300}, true, true},     {{-50, 5}, true, true},
  };
  auto sprite = spriteOf("ab");
  for (const Case &c : cases) {
    SCOPED_TRACE(at(c.position));
    journal.clear();
    Object *object = nullptr;
    if (c.viewObject) {
      object = new DrawnView;
    } else {
      object = new Probe("probe");
      object->setSprite(sprite.get());
      // Centring and the box have to be set after the sprite, because setSprite() turns centring
      // on and replaces the box.
      object->setCentered(false);
      object->setBox(Box(Vector(0, 0), Vector(1, 1)));
    }
    object->setPosition(c.position);
    world.draw();
    EXPECT_EQ(journal.size(), c.drawn ? 1u : 0u);
    // An object that is not drawn does not animate either.
    if (!c.viewObject) {
      // The sprite has two frames and slowdown 1, so a single draw moves the index from 0 to 1.
      EXPECT_EQ(object->getSpriteIndex(), c.drawn ? 1 : 0);
    }
    journal.clear();
    // Each case must find only its own object in the world. The entry a probe writes here is
    // cleared at the top of the next round.
    delete object;
  }
}

TEST_F(WorldTest, TheViewCentresOnAPointAsFarAsTheBoundaryAllows) {
  struct Case {
    Box boundary;
    Vector where;
    Vector corner;
  };
  const Box world500(Vector(0, 0), Vector(500, 500));
  // The wanted corner is the point less half the view, 64 and 21.5, held inside the boundary.
  // (490, 490) would give (426, 468.5), but the last corner that fits is 500 - 128 = 372 and 500 -
  // 43 = 457. In a boundary of 100 x 40 both limits cannot be met, and the right and bottom ones
  // win: 100 - 128 = -28 and 40 - 43 = -3.
  const std::vector<Case> cases = {
      {world500, {10, 10}, {0, 0}},
      {world500, {490, 490}, {372, 457}},
      {world500, {200, 200}, {136, 178.5f}},
      {world500, {64, 21.5f}, {0, 0}},
      {world500, {500, -40}, {372, 0}},
      // A boundary smaller than the view: the view sticks out on the left and top.
      {Box(Vector(0, 0), Vector(100, 40)), {50, 20}, {-28, -3}},
      // A boundary whose corner is not the origin holds the view between its own edges.
      {Box(Vector(100, 50), Vector(600, 550)), {110, 60}, {100, 50}},
      {Box(Vector(100, 50), Vector(600, 550)), {590, 540}, {472, 507}},
      {Box(Vector(100, 50), Vector(600, 550)), {300, 300}, {236, 278.5f}},
      {Box(Vector(-50, -20), Vector(50, 20)), {0, 0}, {-78, -23}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(at(c.where));
    world.setBoundary(c.boundary);
    // The view starts away from every expected corner, so one that failed to move would be
    // noticed. Only its size should carry over, which the far corner checks below confirm.
    world.setView(Box(Vector(3, 3), Vector(131, 46))); // 128 x 43
    world.setViewPosition(c.where);
    EXPECT_FLOAT_EQ(world.getView().corner.x, c.corner.x);
    EXPECT_FLOAT_EQ(world.getView().corner.y, c.corner.y);
    EXPECT_FLOAT_EQ(world.getView().farCorner.x, c.corner.x + 128);
    EXPECT_FLOAT_EQ(world.getView().farCorner.y, c.corner.y + 43);
  }
}

TEST_F(WorldTest, ShutDownDeletesEveryObjectAndEmptiesBothLists) {
  new Probe("a");
  Probe *b = new Probe("b");
  new Probe("c");
  // This puts "b" on both the object list and the deletion list, yet shutting down must delete it
  // only once, in its normal place between "a" and "c".
  world.markForDelete(b);
  world.shutDown();
  EXPECT_EQ(journal,
            (std::vector<std::string>{"a deleted at 0,0", "b deleted at 0,0", "c deleted at 0,0"}));
  EXPECT_EQ(world.getAllObjects().getCount(), 0);
  EXPECT_FALSE(world.isStarted());
  // Nothing is left waiting for deletion.
  world.update();
  // A mark left over from before the shutdown would have made this update delete "b" a second
  // time.
  EXPECT_EQ(journal.size(), 3u);
}

} // namespace

/*
 * Builds the game's world: the walls, a star, the snake, two counters and a sign. Cell sizes are
 * set before the engine starts, and sprites are loaded after it starts but before startSnake,
 * whose objects look them up by name. From then on the head drives the game, and its text events
 * reach the counters through their labels.
 */
#include "Snake.h"

#include "Head.h"
#include "Star.h"
#include <zv/ResourceManager.h>
#include <zv/Text.h>
#include <zv/WorldManager.h>

#include <string>

namespace {

// A cell of the field's wall.
class Wall : public zv::Object {
public:
  explicit Wall(zv::Vector where) {
    setType("Wall");
    setSprite(zv::ResourceManager::getInstance().getSprite("wall"), zv::SpritePlacement::TOP_LEFT);
    setCellBox();
    setSolidness(zv::SOFT);
    setPosition(where);
  }
};

void buildWalls() {
  for (int x = 0; x < FIELD_WIDTH; ++x) {
    new Wall(zv::Vector(static_cast<float>(x), 0));
    new Wall(zv::Vector(static_cast<float>(x), FIELD_HEIGHT - 1));
  }
  // The rows above already hold the corners, so the sides run from 1 to FIELD_HEIGHT - 2 and no
  // cell gets two walls.
  for (int y = 1; y < FIELD_HEIGHT - 1; ++y) {
    new Wall(zv::Vector(0, static_cast<float>(y)));
    new Wall(zv::Vector(FIELD_WIDTH - 1, static_cast<float>(y)));
  }
}

// A counter in a corner of the window, framed, which the head's text events change.
void counter(const char *label, const char *shown, float column, zv::Justification justification) {
  zv::Text *text = new zv::Text(shown, zv::Vector(column, 1));
  // Must match the name in the text event that Head::count sends, or the counter never changes.
  text->setLabel(label);
  text->setJustification(justification);
  text->setFramed(true);
  text->setColor(zv::CellColor(255, 210, 74));
  text->setBackgroundColor(zv::CellColor(24, 28, 64));
}

} // namespace

void setSnakeCells(zv::Settings &settings) {
  settings.cellPixels = zv::CellPixels{20, 30};
}

int loadSnake(const char *dataFolder) {
  zv::ResourceManager &resources = zv::ResourceManager::getInstance();
  const std::string sprites = std::string(dataFolder) + "/sprites/";
  // One name serves as both file and sprite: "head" loads head-spr.txt and is what getSprite asks
  // for.
  for (const char *name : {"head", "segment", "star", "wall"})
    if (resources.loadSprite(sprites + name + "-spr.txt", name) != 0)
      return -1;
  return 0;
}

void startSnake(unsigned seed) {
  zv::WorldManager &world = zv::WorldManager::getInstance();
  world.setBoundary(zv::Box(zv::Vector(0, 0), zv::Vector(FIELD_WIDTH, FIELD_HEIGHT)));
  buildWalls();
  // Whole-number division keeps the start on a cell: (60, 25) in a field of 120 x 50.
  const zv::Vector start(FIELD_WIDTH / 2, FIELD_HEIGHT / 2);
  new Star(start + zv::Vector(5, 0), seed);
  new Head(start);
  counter("eaten", "Stars 0", 1, zv::LEFT_JUSTIFIED);
  // The head first reports after a crawl, so these texts stand until then; "Length 3" has to agree
  // with START_LENGTH in Head.cpp.
  counter("length", "Length 3", world.getView().getWidth() - 1, zv::RIGHT_JUSTIFIED);
  // A sign in the field, left behind as the snake crawls off.
  zv::Text *sign =
      new zv::Text("Eat the stars, keep off the walls", start - zv::Vector(0, 3), zv::WORLD_TEXT);
  sign->setJustification(zv::CENTER_JUSTIFIED);
  sign->setColor(zv::CellColor(120, 200, 255));
}

#include "Dodge.h"

#include "Block.h"
#include "Player.h"
#include <zv/EventKeyboard.h>
#include <zv/EventStep.h>
#include <zv/GameManager.h>
#include <zv/ResourceManager.h>
#include <zv/Text.h>
#include <zv/ViewObject.h>
#include <zv/WorldManager.h>

#include <string>

namespace {

const int DROP_PERIOD = 8;       // passes between two blocks
const int GAME_OVER_PASSES = 30; // how long "Game Over" shows: a second at 33 ms a pass

Player *player = nullptr;

// Drops a block every few passes at a column of its own pseudo-random sequence, and ends
// the game on Q. It draws nothing.
class Dropper : public zv::Object {
public:
  explicit Dropper(unsigned seed) : state(seed) {
    setType("Dropper");
    setSolidness(zv::SPECTRAL);
  }

  int eventHandler(const zv::Event &event) override {
    if (event.getType() == zv::KEYBOARD_EVENT) {
      const auto &keyboard = static_cast<const zv::EventKeyboard &>(event);
      if (keyboard.getKey() == zv::Q && keyboard.getKeyboardAction() == zv::KEY_PRESSED)
        zv::GameManager::getInstance().setGameOver();
      return 1;
    }
    if (event.getType() != zv::STEP_EVENT || !player)
      return 0;
    if (static_cast<const zv::EventStep &>(event).getStepCount() % DROP_PERIOD == 0)
      new Block(zv::Vector(static_cast<float>(next() % width()), 0));
    return 1;
  }
  void draw() override {}

private:
  unsigned next() {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  }
  static unsigned width() {
    return static_cast<unsigned>(zv::WorldManager::getInstance().getBoundary().getWidth()) - 1;
  }
  unsigned state;
};

// "Game Over" in the middle of the window; ends the game when its time is up.
class GameOver : public zv::Text {
public:
  GameOver() {
    setType("GameOver");
    setText("Game Over");
    setJustification(zv::CENTER_JUSTIFIED);
    const zv::Box view = zv::WorldManager::getInstance().getView();
    setPosition(zv::Vector(view.getWidth() / 2, view.getHeight() / 2));
  }
  int eventHandler(const zv::Event &event) override {
    if (event.getType() == zv::STEP_EVENT && --passesLeft == 0)
      zv::GameManager::getInstance().setGameOver();
    return 0;
  }

private:
  int passesLeft = GAME_OVER_PASSES;
};

} // namespace

int loadDodge(const char *dataFolder) {
  zv::ResourceManager &resources = zv::ResourceManager::getInstance();
  const std::string sprites = std::string(dataFolder) + "/sprites/";
  if (resources.loadSprite(sprites + "player-spr.txt", "player") != 0 ||
      resources.loadSprite(sprites + "block-spr.txt", "block") != 0)
    return -1;
  return 0;
}

void startDodge(unsigned seed) {
  player = new Player();
  new Dropper(seed);
  zv::ViewObject *score = new zv::ViewObject();
  score->setLabel("Score");
  score->setLocation(zv::TOP_RIGHT);
  score->setColor(zv::YELLOW);
}

void endDodge() {
  if (!player)
    return;
  zv::WorldManager::getInstance().markForDelete(player);
  player = nullptr;
  new GameOver();
}

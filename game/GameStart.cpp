/*
 * Puts the title picture at the centre and turns the two keys that leave it into the engine's
 * game-over flag. P and Q both raise that flag, but only Q also sets quitChosen, so isQuitChosen()
 * is what tells playing from leaving.
 */
#include "GameStart.h"

#include <zv/EventKeyboard.h>
#include <zv/GameManager.h>
#include <zv/LogManager.h>
#include <zv/ResourceManager.h>

namespace {
// Each frame of the title picture stays for half a second or so.
const int TITLE_SLOWDOWN = 15;
} // namespace

GameStart::GameStart() {
  if (zv::Sprite *picture = zv::ResourceManager::getInstance().getSprite("GameStart")) {
    setSprite(picture);
    setSpriteSlowdown(TITLE_SLOWDOWN);
  } else {
    zv::LogManager::getInstance().writeLog(
        "GameStart::GameStart(): Warn  Failed to load sprite '%s", "GameStart");
  }
  setType("GameStart");
  setLocation(zv::CENTER_CENTER);
}

int GameStart::eventHandler(const zv::Event &event) {
  if (!event.isType(zv::KEYBOARD_EVENT))
    return 0;
  const zv::Key key = static_cast<const zv::EventKeyboard &>(event).getKey();
  if (key == zv::P) {
    zv::GameManager::getInstance().setGameOver(true);
  } else if (key == zv::Q) {
    zv::GameManager::getInstance().setGameOver(true);
    quitChosen = true;
  }
  // Other keys change nothing, yet they return 1 as P and Q do.
  return 1;
}

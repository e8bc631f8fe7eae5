#include "Reticle.h"

#include "Bank.h"
#include "ScreenText.h"
#include "Tower.h"
#include "TowerKind.h"
#include <zv/DisplayManager.h>
#include <zv/EventKeyboard.h>
#include <zv/EventMouse.h>
#include <zv/GameManager.h>
#include <zv/ResourceManager.h>
#include <zv/Sprite.h>
#include <zv/ViewObject.h>
#include <zv/WorldManager.h>

#include <string>

namespace {

zv::Vector viewCentre() {
  const zv::Box view = zv::WorldManager::getInstance().getView();
  return zv::Vector(view.corner.x + view.getWidth() / 2, view.corner.y + view.getHeight() / 2);
}

} // namespace

Reticle::Reticle() {
  setType("Reticle");
  setAltitude(4);
  setSolidness(zv::SPECTRAL);
  setSprite(zv::ResourceManager::getInstance().getSprite("reticle"));
  setSpriteSlowdown(0);
}

int Reticle::eventHandler(const zv::Event &event) {
  if (event.getType() == zv::MOUSE_EVENT)
    return handleMouse(static_cast<const zv::EventMouse &>(event));
  if (event.getType() == zv::KEYBOARD_EVENT)
    return handleKeyboard(static_cast<const zv::EventKeyboard &>(event));
  return 0;
}

int Reticle::handleMouse(const zv::EventMouse &event) {
  switch (event.getMouseAction()) {
  case zv::MOVED:
    setPosition(event.getMousePosition() + zv::WorldManager::getInstance().getView().corner);
    return 1;
  case zv::CLICKED:
    if (selectedKind == 0)
      upgradeTowersUnder();
    return 0;
  case zv::PRESSED:
    setSpriteIndex(1);
    if (selectedKind > 0 && event.getMouseButton() == zv::LEFT)
      build();
    if (event.getMouseButton() == zv::RIGHT)
      selectedKind = 0;
    return 1;
  default:
    return 0;
  }
}

void Reticle::upgradeTowersUnder() {
  const zv::Box point(getPosition(), getPosition());
  const zv::ObjectList objects = zv::WorldManager::getInstance().getAllObjects();
  for (int i = 0; i < objects.getCount(); ++i) {
    auto *tower = dynamic_cast<Tower *>(objects.get(i));
    if (tower && zv::boxIntersectsBox(zv::getWorldBox(tower), point) && tower->upgrade() == 0)
      new ScreenText("+1 lvl", 10, tower->getPosition() + zv::Vector(6, 0), zv::YELLOW);
  }
}

void Reticle::build() {
  // A tower made in a full world would stand outside it, unseen, with its price paid.
  if (zv::WorldManager::getInstance().getObjects().isFull() || !isPlaceFree(zv::getWorldBox(this)))
    return;
  Bank &bank = Bank::getInstance();
  const TowerKind &kind = *TOWER_KINDS[selectedKind - 1];
  if (bank.getValue() < kind.price)
    return;
  bank.setValue(bank.getValue() - kind.price);
  kind.build(getPosition());
  selectedKind = 0;
}

int Reticle::handleKeyboard(const zv::EventKeyboard &event) {
  const zv::Key key = event.getKey();
  if (key == zv::ESCAPE)
    selectedKind = 0;
  for (int i = 0; i < TOWER_KIND_COUNT; ++i)
    if (key == TOWER_KINDS[i]->key)
      selectedKind = i + 1;

  zv::WorldManager &world = zv::WorldManager::getInstance();
  const zv::Vector before = viewCentre();
  const bool held = event.getKeyboardAction() == zv::KEY_DOWN;
  if (key == zv::A && held)
    world.setViewPosition(before + zv::Vector(-1, 0));
  else if (key == zv::D && held)
    world.setViewPosition(before + zv::Vector(1, 0));
  else if (key == zv::W && held)
    world.setViewPosition(before + zv::Vector(0, -0.5f));
  else if (key == zv::S && held)
    world.setViewPosition(before + zv::Vector(0, 0.5f));
  else if (key == zv::Q)
    zv::GameManager::getInstance().setGameOver(true);

  const zv::Vector after = viewCentre();
  // The reticle keeps its place on the screen while the world scrolls under it.
  if (after.x != before.x || after.y != before.y)
    setPosition(getPosition() + (after - before));
  return 0;
}

bool Reticle::isPlaceFree(const zv::Box &place) const {
  const zv::ObjectList &objects = zv::WorldManager::getInstance().getObjects();
  for (int i = 0; i < objects.getCount(); ++i) {
    const zv::Object *object = objects.get(i);
    // A view object's position is on the screen, not in the world, so it walls off
    // nothing there.
    if (object->getType() == "Reticle" || dynamic_cast<const zv::ViewObject *>(object))
      continue;
    if (zv::boxIntersectsBox(zv::getWorldBox(object), place))
      return false;
  }
  return true;
}

void Reticle::draw() {
  zv::Sprite *look = getSprite();
  if (!look)
    return;
  zv::DisplayManager &display = zv::DisplayManager::getInstance();
  if (selectedKind <= 0) {
    if (const zv::Frame *frame = look->getFrameToDraw(getSpriteIndex()))
      display.drawFrame(getPosition(), *frame, isCentered(), look->getColor(), ' ', true);
  } else if (selectedKind <= TOWER_KIND_COUNT) {
    const TowerKind &kind = *TOWER_KINDS[selectedKind - 1];
    if (zv::Sprite *preview = zv::ResourceManager::getInstance().getSprite(kind.sprite.label)) {
      if (const zv::Frame *frame = preview->getFrameToDraw(0))
        display.drawFrame(getPosition(), *frame, true, zv::WHITE, ' ', false);
      display.drawString(getPosition() + zv::Vector(2, 0), "-" + std::to_string(kind.price),
                         zv::LEFT_JUSTIFIED, zv::YELLOW, false);
    }
    display.drawCh(getPosition(), kind.marker, zv::RED, true);
  }
  if (getSpriteIndex() == 1)
    setSpriteIndex(0);
}

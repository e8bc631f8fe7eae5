#include "Reticle.h"

#include "Bank.h"
#include "GameTags.h"
#include "OverviewMap.h"
#include "ReticleHints.h"
#include "RoadView.h"
#include "ScreenRules.h"
#include "ScreenSpace.h"
#include "ScreenText.h"
#include "SpeedView.h"
#include "Tally.h"
#include "Tower.h"
#include "TowerKind.h"
#include "TowerStats.h"
#include <zv/DisplayManager.h>
#include <zv/EventKeyboard.h>
#include <zv/EventMouse.h>
#include <zv/GameManager.h>
#include <zv/ResourceManager.h>
#include <zv/Sprite.h>
#include <zv/ViewObject.h>
#include <zv/WorldManager.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// As long as a refused upgrade shows its price.
const int NOTICE_STEPS = 10;
// The rows between the reticle and a tower's panel: a tower's picture, its level and a
// refusal take those below it, a tower's picture those above.
const float STATS_BELOW = 3;
const float STATS_ABOVE = 2;

// The first tower whose box holds the point, as a click there would upgrade it.
const Tower *towerAt(zv::Vector where) {
  static std::vector<zv::Object *> found;
  zv::WorldManager::getInstance().findInBox(zv::Box(where, where), TOWER_TAG, found);
  return found.empty() ? nullptr : static_cast<const Tower *>(found.front());
}

// The boxes share more than an edge: a tower drawn next to a HUD box takes none of its
// cells.
bool overlapsInside(const zv::Box &a, const zv::Box &b) {
  return a.corner.x < b.farCorner.x && b.corner.x < a.farCorner.x && a.corner.y < b.farCorner.y &&
         b.corner.y < a.farCorner.y;
}

// A price as the reticle shows it: what the press would take from the money.
std::string priceTag(double price) {
  return "-" + std::to_string(static_cast<long long>(price));
}

} // namespace

Reticle::Reticle() {
  setType("Reticle");
  setAltitude(4);
  setSolidness(zv::SPECTRAL);
  setSprite(zv::ResourceManager::getInstance().getSprite("reticle"));
  setSpriteSlowdown(0);
  // What it draws around itself (the pause's sign, a ring) shows wherever it stands.
  setDrawnAnywhere(true);
}

int Reticle::eventHandler(const zv::Event &event) {
  if (event.isType(zv::MOUSE_EVENT))
    return handleMouse(static_cast<const zv::EventMouse &>(event));
  if (event.isType(zv::KEYBOARD_EVENT))
    return handleKeyboard(static_cast<const zv::EventKeyboard &>(event));
  if (event.isType(zv::STEP_EVENT)) {
    if (noticeSteps > 0 && --noticeSteps == 0)
      notice.clear();
    const zv::Vector before = zv::WorldManager::getInstance().getView().corner;
    // The reticle keeps its place on the screen while the view follows the road.
    if (followRoad())
      setPosition(getPosition() + (zv::WorldManager::getInstance().getView().corner - before));
  }
  return 0;
}

int Reticle::handleMouse(const zv::EventMouse &event) {
  switch (event.getMouseAction()) {
  case zv::MOVED:
    setPosition(event.getMousePosition() + zv::WorldManager::getInstance().getView().corner);
    return 1;
  case zv::CLICKED:
    if (selectedKind == 0) {
      dismissRefusals();
      upgradeTowersUnder();
    }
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
  if (zv::WorldManager::getInstance().getObjects().isFull() ||
      !isPlaceFree(zv::getWorldBox(this))) {
    refuse("Not here");
    return;
  }
  Bank &bank = Bank::getInstance();
  const TowerKind &kind = *TOWER_KINDS[selectedKind - 1];
  if (bank.getValue() < kind.price) {
    refuse("Need: " + std::to_string(kind.price - bank.getValue()));
    return;
  }
  dismissRefusals();
  bank.setValue(bank.getValue() - kind.price);
  kind.build(getPosition());
  ++getTally().towersBuilt;
  selectedKind = 0;
}

// Drawn by the reticle rather than made a floating text: a text in the world would take
// up the place, and the next build there would be refused for it.
void Reticle::refuse(const std::string &reason) {
  notice = reason;
  noticeAt = getPosition() + zv::Vector(0, 2);
  noticeSteps = NOTICE_STEPS;
}

void Reticle::dismissRefusals() {
  notice.clear();
  const zv::ObjectList &objects = zv::WorldManager::getInstance().getObjects();
  for (int i = 0; i < objects.getCount(); ++i)
    if (auto *text = dynamic_cast<ScreenText *>(objects.get(i)); text && text->isRefusal())
      text->dismiss();
}

bool Reticle::canBuild() const {
  if (selectedKind <= 0 || selectedKind > TOWER_KIND_COUNT)
    return false;
  return !zv::WorldManager::getInstance().getObjects().isFull() &&
         isPlaceFree(zv::getWorldBox(this)) &&
         Bank::getInstance().getValue() >= TOWER_KINDS[selectedKind - 1]->price;
}

int Reticle::handleKeyboard(const zv::EventKeyboard &event) {
  const zv::Key key = event.getKey();
  const bool held = event.getKeyboardAction() == zv::KEY_DOWN;
  const bool pressed = event.getKeyboardAction() == zv::KEY_PRESSED;
  // A refusal answers the press before; the next one takes it away.
  if (pressed)
    dismissRefusals();
  if (key == zv::ESCAPE)
    selectedKind = 0;
  for (int i = 0; i < TOWER_KIND_COUNT; ++i)
    if (key == TOWER_KINDS[i]->key)
      selectedKind = i + 1;

  zv::WorldManager &world = zv::WorldManager::getInstance();
  const zv::Vector before = world.getView().getCentre();
  const bool scrolls = key == zv::A || key == zv::D || key == zv::W || key == zv::S;
  if (scrolls && held)
    stopFollowingRoad();
  if (key == zv::C && pressed)
    showRoad();
  else if (key == zv::SPACE && pressed)
    zv::GameManager::getInstance().setPaused(!zv::GameManager::getInstance().isPaused());
  else if (key == zv::F && pressed)
    toggleDoubleSpeed();
  else if (key == zv::A && held)
    world.setViewPosition(before + zv::Vector(-1, 0));
  else if (key == zv::D && held)
    world.setViewPosition(before + zv::Vector(1, 0));
  else if (key == zv::W && held)
    world.setViewPosition(before + zv::Vector(0, -0.5f));
  else if (key == zv::S && held)
    world.setViewPosition(before + zv::Vector(0, 0.5f));
  else if (key == zv::M && pressed && screenRules().roadInSight)
    toggleOverviewMap();
  else if (key == zv::Q)
    zv::GameManager::getInstance().setGameOver(true);

  const zv::Vector after = world.getView().getCentre();
  // The reticle keeps its place on the screen while the world scrolls under it.
  if (after.x != before.x || after.y != before.y)
    setPosition(getPosition() + (after - before));
  return 0;
}

bool Reticle::isPlaceFree(const zv::Box &place) const {
  const zv::WorldManager &world = zv::WorldManager::getInstance();
  const zv::Vector corner = world.getView().corner;
  // A view object stands on the screen: where it is drawn, a tower would stand unseen.
  const zv::Box onScreen(place.corner - corner, place.farCorner - corner);
  if (isOverviewMapShown() && overlapsInside(overviewMapBox(), onScreen))
    return false;
  // Kept between tests, so that testing allocates nothing.
  static std::vector<zv::Object *> found;
  world.findTagged(zv::VIEW_OBJECT_TAG, found);
  for (const zv::Object *object : found)
    if (object->getType() != "Reticle" &&
        overlapsInside(static_cast<const zv::ViewObject *>(object)->getScreenBox(), onScreen))
      return false;
  world.findInBox(place, zv::ANY_TAG, found);
  for (const zv::Object *object : found)
    if (object->getType() != "Reticle" && !(object->getTags() & zv::VIEW_OBJECT_TAG))
      return false;
  return true;
}

void Reticle::draw() {
  zv::Sprite *look = getSprite();
  if (!look)
    return;
  zv::DisplayManager &display = zv::DisplayManager::getInstance();
  drawOverviewMap();
  Taken taken;
  if (selectedKind <= 0) {
    if (const zv::Frame *frame = look->getFrameToDraw(getSpriteIndex()))
      display.drawFrame(getPosition(), *frame, isCentered(), look->getColor(), ' ', true);
  } else if (selectedKind <= TOWER_KIND_COUNT) {
    const TowerKind &kind = *TOWER_KINDS[selectedKind - 1];
    if (zv::Sprite *preview = zv::ResourceManager::getInstance().getSprite(kind.sprite.label)) {
      if (const zv::Frame *frame = preview->getFrameToDraw(0))
        display.drawFrame(getPosition(), *frame, true, zv::WHITE, ' ', false);
      drawTextInside(getPosition() + zv::Vector(2, 0), priceTag(kind.price), zv::LEFT_JUSTIFIED,
                     canBuild() ? zv::YELLOW : zv::RED, &taken);
    }
    display.drawCh(getPosition(), kind.marker, zv::RED, true);
  }
  drawHints(taken);
  if (getSpriteIndex() == 1)
    setSpriteIndex(0);
}

void Reticle::drawHints(Taken &taken) const {
  if (selectedKind > 0 && selectedKind <= TOWER_KIND_COUNT) {
    const TowerKind &kind = *TOWER_KINDS[selectedKind - 1];
    drawRangeRing(getPosition(), kind.range, zv::WHITE);
    drawStats(kindStats(kind), taken);
  } else if (const Tower *tower = towerAt(getPosition())) {
    drawRangeRing(tower->getPosition(), tower->getRange(), zv::WHITE);
    drawStats(towerStats(*tower), taken);
  }
  if (!notice.empty())
    drawTextInside(noticeAt, notice, zv::CENTER_JUSTIFIED, zv::YELLOW, &taken);
  if (zv::GameManager::getInstance().isPaused())
    drawPausedSign();
}

// Under the reticle, below the tower's picture, its level and a refusal; above it when
// the screen ends below.
void Reticle::drawStats(const std::vector<PanelLine> &lines, Taken &taken) const {
  if (lines.empty())
    return;
  const zv::Vector size = panelSize(lines);
  const zv::Vector at = getPosition() - zv::WorldManager::getInstance().getView().corner;
  const float left = std::floor(at.x) - static_cast<float>(static_cast<int>(size.x) / 2);
  float top = std::floor(at.y) + STATS_BELOW;
  if (top + size.y > wholeRows())
    top = std::floor(at.y) - STATS_ABOVE - size.y + 1;
  drawPanel(zv::Vector(left, top), lines, zv::WHITE, &taken);
}

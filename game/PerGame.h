#pragma once
// A record of the game's own, one of each type, that begins afresh at every start-up of
// the engine: a new game lays a path of its own, starts before its first wave and counts
// from nothing, because the objects the last game's records pointed at are gone.

#include <zv/GameManager.h>

template <typename Record> Record &perGame() {
  static Record record;
  static const bool resetsWithEachGame = [] {
    zv::GameManager::getInstance().onStartUp([] { record = Record(); });
    return true;
  }();
  (void)resetsWithEachGame;
  return record;
}

#pragma once
// The tags of the game's own classes, by which it asks the world what is near.

#include <zv/Object.h>

const zv::Tags ENEMY_TAG = zv::FIRST_GAME_TAG;
const zv::Tags PROJECTILE_TAG = zv::FIRST_GAME_TAG << 1;
const zv::Tags TOWER_TAG = zv::FIRST_GAME_TAG << 2;

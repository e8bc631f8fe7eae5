#pragma once
// One line that tells two games' final states apart: the wave, health, money, towers and
// enemies, and a hash of every object's place in the world.

#include <string>

// "digest: wave 3, health 9, money 45, towers 2, enemies 4, objects 61, positions
// 3f9c2a0e11d07b55", from the world as it stands.
std::string digestLine();

#pragma once
// A sprite or sound file that the game loads at start-up, the label it is kept under, and
// its place in the order of loading (files that kinds share share their place too).

struct ResourceFile {
  const char *label = nullptr;
  const char *file = nullptr;
  int loadPlace = 0;
};

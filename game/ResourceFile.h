#pragma once
// A sprite or sound file that the game loads at start-up, and the label it is kept under.

struct ResourceFile {
  const char *label;
  const char *file;
};

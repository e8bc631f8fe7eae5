// The program's entry: everything happens in the game's own main.

#include "Game.h"

int main(int, char **) {
  return zorvanMain();
}

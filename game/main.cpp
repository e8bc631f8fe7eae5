// The program's entry: everything happens in the game's own main, in the desktop's window.

#include "Game.h"

int main(int, char **) {
  return zorvanMain();
}

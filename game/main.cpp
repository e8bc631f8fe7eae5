// The program's entry: everything happens in the game's own main, in the desktop's window.

#include "Game.h"
#include "RunLock.h"

int main(int, char **) {
  if (!holdRunDirectory())
    return 1;
  return zorvanMain();
}

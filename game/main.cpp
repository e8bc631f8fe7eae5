// The program's entry: everything happens in the game's own main, in the desktop's window.

#include "Options.h"

int main(int argc, char **argv) {
  return zorvanProgram(argc, argv);
}

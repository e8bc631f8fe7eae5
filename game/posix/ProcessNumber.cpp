/*
 * Gives the process id from getpid as a plain int.
 */
#include "ProcessNumber.h"

#include <unistd.h>

int processNumber() {
  return static_cast<int>(getpid());
}

/*
 * Gives the C runtime's process id as a plain int.
 */
#include "ProcessNumber.h"

#include <process.h>

int processNumber() {
  return _getpid();
}

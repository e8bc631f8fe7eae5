/*
 * Asks for the system's lock on the run directory and explains a refusal on standard error,
 * leaving the log alone.
 */
#include "RunLock.h"

#include "Files.h"

#include <cstdio>

bool holdRunDirectory() {
  if (lockRunDirectory())
    return true;
  std::fprintf(stderr,
               "Another copy of the game is running in %s; this one stops and leaves its log "
               "alone\n",
               zv::workingDirectory().c_str());
  return false;
}

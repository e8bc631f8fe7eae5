#include "RunLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// A lock on the directory itself: it leaves no file behind and ends with the process,
// however the process ends.
bool lockRunDirectory() {
  const int directory = open(".", O_RDONLY | O_CLOEXEC);
  if (directory < 0)
    return true; // the log's own start-up says what is wrong with the directory
  if (flock(directory, LOCK_EX | LOCK_NB) == 0)
    return true; // held open until the program ends
  close(directory);
  return false;
}

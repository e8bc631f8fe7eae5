#include "RunLock.h"

#include <zv/Files.h>

#include <cstdio>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace {

void sayHeld() {
  std::fprintf(stderr,
               "Another copy of the game is running in %s; this one stops and leaves its log "
               "alone\n",
               zv::workingDirectory().c_str());
}

} // namespace

#ifdef _WIN32

// A file that only one process can have open, gone when the last handle closes.
bool holdRunDirectory() {
  const HANDLE lock = CreateFileA("zorvan.lock", GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                  FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (lock != INVALID_HANDLE_VALUE)
    return true;
  if (GetLastError() != ERROR_SHARING_VIOLATION)
    return true; // a directory the game cannot lock may still be one it can play in
  sayHeld();
  return false;
}

#else

// A lock on the directory itself: it leaves no file behind and ends with the process,
// however the process ends.
bool holdRunDirectory() {
  const int directory = open(".", O_RDONLY | O_CLOEXEC);
  if (directory < 0)
    return true; // the log's own start-up says what is wrong with the directory
  if (flock(directory, LOCK_EX | LOCK_NB) == 0)
    return true; // held open until the program ends
  close(directory);
  sayHeld();
  return false;
}

#endif

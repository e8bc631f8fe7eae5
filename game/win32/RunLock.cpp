#include "RunLock.h"

#include <windows.h>

// A file that only one process can have open, gone when the last handle closes.
bool lockRunDirectory() {
  const HANDLE lock = CreateFileA("zorvan.lock", GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                  FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (lock != INVALID_HANDLE_VALUE)
    return true;
  // A directory the game cannot lock may still be one it can play in.
  return GetLastError() != ERROR_SHARING_VIOLATION;
}

/*
 * Locks by opening a file with no sharing, trying again while another process has it open, and
 * unlocks by closing the handle.
 */
#include "ScoresLock.h"

#include <windows.h>

namespace {

// 500 tries with 10 milliseconds after each wait about five seconds in all.
const int LOCK_TRIES = 500;
const DWORD LOCK_WAIT_MILLISECONDS = 10;

} // namespace

ScoresLock::ScoresLock(const std::string &file) {
  const std::string name = file + ".lock";
  // A file that one process at a time can have open, gone when it closes.
  HANDLE handle = INVALID_HANDLE_VALUE;
  for (int tries = 0; tries < LOCK_TRIES && handle == INVALID_HANDLE_VALUE; ++tries) {
    handle = CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                         FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    // Only a sharing violation means that another holder may let go; any other error ends the
    // tries at once.
    if (handle == INVALID_HANDLE_VALUE && GetLastError() != ERROR_SHARING_VIOLATION)
      break;
    if (handle == INVALID_HANDLE_VALUE)
      Sleep(LOCK_WAIT_MILLISECONDS);
  }
  if (handle == INVALID_HANDLE_VALUE)
    failure = "its lock file " + name + " cannot be had";
  else
    held = reinterpret_cast<std::intptr_t>(handle);
}

ScoresLock::~ScoresLock() {
  if (held != -1)
    CloseHandle(reinterpret_cast<HANDLE>(held));
}

#pragma once
// The system's number of this process, which tells one running copy of the game from
// another; each system's in posix/ or win32/.
int processNumber();

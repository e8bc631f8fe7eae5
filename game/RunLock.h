#pragma once
// One copy of the game at a time in a run directory: a second one would write its log over
// the first one's.

// Holds the working directory for this copy until the program ends; false (with one line
// on standard error saying so) when another running copy holds it.
bool holdRunDirectory();

// The system's own lock on the working directory, in posix/ or win32/: false only when
// another running copy holds it. A directory that cannot be locked is played in unlocked.
bool lockRunDirectory();

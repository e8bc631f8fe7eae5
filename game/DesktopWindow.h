#pragma once
// The program's entry draws in a real window the size of the desktop; tests give the
// display a window in memory instead.

// Gives the display its window, to be opened at start-up.
void useDesktopWindow();

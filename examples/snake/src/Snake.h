#pragma once
// Snake: a snake crawls a walled field larger than the window, and the view follows its
// head. The arrow keys (or W, A, S and D) turn it, and so does a click on the window,
// towards the cell clicked; every star it eats makes it two cells longer; it dies on a
// wall or on its own body. Q quits.

#include <zv/Settings.h>

// The field's size in cells, its walls included.
const int FIELD_WIDTH = 120;
const int FIELD_HEIGHT = 50;

// Cells of 20 x 30 pixels, larger than the engine's 15 x 25: a window of 960 x 600 holds
// 48 x 20 of them.
void setSnakeCells(zv::Settings &settings);
// Loads the sprites from the folder given; -1 when one cannot be read.
int loadSnake(const char *dataFolder);
// Fills the world: the walls, the snake of three cells in the middle of the field heading
// right, a star five cells ahead of it, the counters and a sign. The stars after the
// first stand where the pseudo-random sequence of seed puts them.
void startSnake(unsigned seed);

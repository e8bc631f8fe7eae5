#pragma once
// Dodge: blocks fall from the top of the window; the player, on the bottom row, moves
// left and right to let them pass. Every block that falls past scores a point; the first
// that hits the player ends the game.

// Loads the sprites from the folder given; -1 when one cannot be read.
int loadDodge(const char *dataFolder);
// Fills the world: the player, the score, and the dropper whose columns come from seed.
void startDodge(unsigned seed);
// Shows "Game Over" and ends the game a second later; once a game.
void endDodge();

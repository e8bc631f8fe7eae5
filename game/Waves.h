#pragma once
// The endless waves of enemies.

// Makes the enemies of the current wave, each kind in its turn: heavy ones first, then
// medium, then light.
void spawnWave();
// Steps a wave may last before the next one starts anyway.
int waveTimeLimit(int wave);

// The game's one random generator: a 15-bit shift register.
#pragma once

#include <cstdint>

void step_random();
// The square root the game uses everywhere: 0 for 0 and negative arguments.
double game_sqrt(double value);

// The game's one random generator: a 15-bit shift register.
#pragma once

#include <cstdint>

inline constexpr uint16_t kRandomSeed = 858;

void step_random();
// Waits for a key, stepping the generator on every empty poll: the player's
// timing is what makes the game's random numbers differ from run to run.
uint8_t wait_key_stepping();
// The square root the game uses everywhere: 0 for 0 and negative arguments.
double game_sqrt(double value);

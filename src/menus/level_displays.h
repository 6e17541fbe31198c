// The speed, slice and difficulty lines of the player setup screen.
#pragma once

#include <cstdint>

void show_speed_choice(int16_t level);
void show_slice_choice(int16_t level);
void show_difficulty(int16_t level);

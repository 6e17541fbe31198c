// The game's key wait: it steps the random generator on every empty poll, so
// the player's timing is what makes the game's random numbers differ from run
// to run.
#pragma once

#include <cstdint>

uint8_t wait_key_stepping_random();

// The setup screen: each player's name, swing speed and slice level.
#pragma once

#include <cstdint>

void run_player_setup(int16_t count);

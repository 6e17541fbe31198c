// One shot from the hit to the ball at rest.
#pragma once

#include <cstdint>

// Plays out one swing: the hit, the flight, the roll and where the ball rests.
void move_ball(double power, double accuracy, int16_t club);

// The ball on the ground, and where it comes to rest.
#pragma once

#include <cstdint>

#include "physics/shot.h"

void roll_ball(Shot& shot, int16_t club);
// Where the ball rests: in the cup, where it stopped, or back on dry land.
void settle_shot();

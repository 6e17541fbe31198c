// Whether the ball is in water, and the way back to dry land. Two tests
// decide it: the mask plane under the ball's ground point, and the colour the
// screen shows under the ball with the ball erased.
#pragma once

#include <cstdint>

int16_t mask_at(int16_t x, int16_t y);
// Also records the lie there (game.lie_code).
bool water_colour_at(int16_t sx, int16_t sy);
void nudge_from_water();

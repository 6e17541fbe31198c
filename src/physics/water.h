// Water on the mask plane: the test and the way back to dry land.
#pragma once

#include <cstdint>

int16_t mask_at(int16_t x, int16_t y);
void nudge_from_water();

// The flag and the cup of the play view.
#pragma once

#include <cstdint>

// Half the width of the cup as last drawn, in pixels.
extern int16_t cup_half_width;

void draw_pin(int16_t sx, int16_t sy, int16_t height);

// Whole-byte fills of screen rectangles, the way the panels are laid.
#pragma once

#include <cstdint>

// Pixels x0..x1, scanlines y0..y1, inclusive; x0 and x1 + 1 are multiples of 4.
void fill_area(int16_t x0, int16_t x1, int16_t y0, int16_t y1, uint8_t fill);

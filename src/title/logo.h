// The edition's name in large block capitals, part of the title picture.
#pragma once

#include <cstdint>

// Draws the logo shifted by (dx, dy) in a solid fill byte.
void draw_logo(int16_t dx, int16_t dy, uint8_t fill);

// The logo as the title picture shows it: light grey, with the magenta
// letters above it up and to the left.
void draw_title_logo();

// The sky and horizon scenery behind the play view.
#pragma once

#include <cstdint>

// Fills the backdrop scanlines and the horizon for the current tree style.
void draw_backdrop();
// offset: byte offset of the reference byte on an even scanline.
void draw_horizon_palms(uint16_t offset);

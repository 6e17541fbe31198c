// The sky and horizon scenery behind the play view.
#pragma once

#include <cstdint>

// Fills the backdrop scanlines and the horizon for the current tree style.
void draw_backdrop();

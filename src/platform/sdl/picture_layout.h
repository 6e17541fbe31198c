// Where the picture goes in a window of any size, and how it is enlarged.
#pragma once

#include <cstdint>

#include "platform/sdl/backend_options.h"

struct PictureLayout {
  int x, y, width, height;  // the box in the window's pixels
  int scale_x, scale_y;     // whole-number enlargement, at least 1
};

// Smooth: the largest 4:3 box, centred, and the whole-number enlargement to
// draw it at before the final smooth scale, so that pixels stay sharp and
// all of one size.
PictureLayout layout_smooth(int window_width, int window_height, int image_width, int image_height);

// Sharp: the whole numbers for each axis whose picture fits the window and
// comes closest to 4:3 (the larger of two as close), centred; the box is the
// enlarged picture itself.
PictureLayout layout_sharp(int window_width, int window_height, int image_width, int image_height);

PictureLayout layout_for(ScaleMode mode, int window_width, int window_height, int image_width,
                         int image_height);

// Where the picture goes in a window of any size: the largest 4:3 box,
// centred, and the whole-number enlargement to draw it at before the final
// smooth scale, so that pixels stay sharp and all of one size.
#pragma once

struct PictureLayout {
  int x, y, width, height;  // the 4:3 box in the window's pixels
  int scale_x, scale_y;     // nearest-neighbour prescale, at least 1
};

PictureLayout layout_picture(int window_width, int window_height, int image_width,
                             int image_height);

// The picture the display shows: video memory through the current palette.
#pragma once

#include <cstdint>

inline constexpr int kMaxImagePixels = 640 * 350;

struct ImageSize {
  int width, height;
};

// The size of the picture in the current mode (text mode shows a blank
// 320 x 200 screen).
ImageSize screen_image_size();
// Writes 0xRRGGBB per pixel, row by row, into out (kMaxImagePixels entries).
ImageSize render_screen(uint32_t* out);

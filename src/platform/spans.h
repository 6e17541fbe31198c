// The span and rectangle primitives every shape is drawn with, the clip
// rectangle they obey, and the one-bit mask plane that marks water.
#pragma once

#include <cstdint>

struct ClipBox {
  int16_t left, right, top, bottom;
};

inline constexpr int kMaskBytesPerRow = 40;
inline constexpr int kMaskBytes = 8000;

extern ClipBox ClipRect;
extern int16_t mask_mode;
extern uint8_t MaskPlane[kMaskBytes];

void fill_span(int16_t row, int16_t x0, int16_t x1, uint8_t fill);
void fill_rect(int16_t row, int16_t x0, int16_t x1, uint8_t fill, int16_t rows);
int16_t mask_bit(int16_t x, int16_t y);
void clear_mask_plane();

void reset_spans();

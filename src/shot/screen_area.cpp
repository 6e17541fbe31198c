/*
 * Fills a rectangle scanline by scanline at four pixels per byte: x 8..27 is 5 bytes from byte 2.
 */
#include "shot/screen_area.h"

#include "platform/platform.h"

void fill_area(int16_t x0, int16_t x1, int16_t y0, int16_t y1, uint8_t fill) {
  const uint16_t count = static_cast<uint16_t>((x1 - x0 + 1) / 4);
  for (int16_t y = y0; y <= y1; ++y) {
    fill_rows(static_cast<uint16_t>(pixel_offset(0, y) + x0 / 4), count, 0, 1, fill);
  }
}

/*
 * Turns the emulated video memory into 0xRRGGBB pixels, choosing the decoder by video mode. CGA
 * pixels index one of two four-colour palettes, EGA pixels are put together from four bit planes,
 * and text mode is filled with black without reading video memory.
 */
#include "platform/screen_image.h"

#include "platform/platform.h"

namespace {

constexpr uint32_t kGamePalette[4] = {0x00AA00, 0x00AAAA, 0xAA00AA, 0xAAAAAA};
constexpr uint32_t kMenuPalette[4] = {0x000000, 0x00AA00, 0xAA0000, 0xAA5500};
constexpr uint32_t kEgaPalette[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

void render_cga(uint32_t* out) {
  const uint32_t* palette = current_palette() == Palette::Game ? kGamePalette : kMenuPalette;
  for (int y = 0; y < kScreenHeight; ++y) {
    // Each line's start comes from pixel_offset; only within a line are the bytes taken as
    // consecutive.
    const uint8_t* line = video_memory + pixel_offset(0, y);
    for (int x = 0; x < kScreenWidth; ++x) {
      // Four pixels share a byte, the leftmost in the top two bits: x = 5 reads byte 1 shifted
      // right by 4.
      const int colour = (line[x / 4] >> (6 - 2 * (x % 4))) & 3;
      out[y * kScreenWidth + x] = palette[colour];
    }
  }
}

void render_ega(uint32_t* out) {
  for (int y = 0; y < kEgaHeight; ++y) {
    for (int x = 0; x < kEgaWidth; ++x) {
      // Eight pixels share a byte, the leftmost in bit 7: x = 10, y = 2 is offset 161, bit 5.
      const uint16_t offset = static_cast<uint16_t>(y * 80 + x / 8);
      const int bit = 7 - x % 8;
      int colour = 0;
      for (int plane = 0; plane < 4; ++plane) {
        // Plane n supplies bit n of the colour, so planes 0 and 2 alone give 5.
        colour |= ((ega_plane_byte(plane, offset) >> bit) & 1) << plane;
      }
      out[y * kEgaWidth + x] = kEgaPalette[colour];
    }
  }
}

}  // namespace

ImageSize screen_image_size() {
  if (video_mode() == VideoMode::Ega) return {kEgaWidth, kEgaHeight};
  return {kScreenWidth, kScreenHeight};
}

ImageSize render_screen(uint32_t* out) {
  const ImageSize size = screen_image_size();
  switch (video_mode()) {
    case VideoMode::Cga: render_cga(out); break;
    case VideoMode::Ega: render_ega(out); break;
    case VideoMode::Text:
      for (int i = 0; i < size.width * size.height; ++i) out[i] = 0;
      break;
  }
  return size;
}

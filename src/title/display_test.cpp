/*
 * Tests whether the adapter holds 16 colours by writing each one to video memory and reading it
 * back plane by plane. When all match, coloured bars are shown for a while. Either way the
 * graphics mode and menu palette are set again before the verdict is printed, so the caller can go
 * on with its text screens.
 */
#include "title/display_test.h"

#include "platform/platform.h"
#include "platform/text.h"

namespace {

constexpr uint16_t kEgaIndexPort = 0x3CE;
constexpr uint16_t kEgaDataPort = 0x3CF;
constexpr uint8_t kReadMapSelect = 4;
constexpr int kColours = 16;
constexpr uint16_t kLastByte = 0xFFFF;
constexpr uint16_t kBarBytes = 1760;  // 22 scanlines of 80 bytes
constexpr int16_t kShowFrames = 120;

// Every colour must read back at the first and the last byte of the window.
bool planes_read_back() {
  for (uint8_t colour = 0; colour < kColours; ++colour) {
    ega_set_reset(colour);
    ega_write(0, 0);
    if (ega_read_planes(0x7F, 0) != colour) return false;
    ega_write(kLastByte, 0);
    if (ega_read_planes(0xFE, kLastByte) != colour) return false;
  }
  return true;
}

void show_bars() {
  for (uint8_t colour = 0; colour < kColours; ++colour) {
    ega_set_reset(colour);
    // The last bar starts at 15 * 1760 = 26400 and ends before 28160, so the offsets fit 16 bits.
    const uint16_t start = static_cast<uint16_t>(kBarBytes * colour);
    for (uint16_t i = 0; i < kBarBytes; ++i) ega_write(static_cast<uint16_t>(start + i), 0);
  }
}

}  // namespace

uint8_t ega_read_planes(uint8_t mask, uint16_t address) {
  uint8_t planes = 0;
  for (uint8_t plane = 0; plane < 4; ++plane) {
    ega_port_write(kEgaIndexPort, kReadMapSelect);
    ega_port_write(kEgaDataPort, plane);
    // Colour 5 sets planes 0 and 2, so it comes back as 1 | 4 = 5.
    if (ega_read(address) & mask) planes = static_cast<uint8_t>(planes | (1u << plane));
  }
  return planes;
}

void run_display_test() {
  set_ega_mode();
  const bool works = planes_read_back();
  if (works) {
    show_bars();
    wait_frames(kShowFrames);
  }
  // The verdict must go to the screen itself, whatever buffer was the target before.
  draw_target = video_memory;
  set_graphics_mode();
  set_menu_palette();
  if (works) {
    print_at(120, 90, "it works", 3, 0);
  } else {
    print_at(56, 90, "system will not support ega", 3, 0);
  }
  wait_frames(kShowFrames);
}

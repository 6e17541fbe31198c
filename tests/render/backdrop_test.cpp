/*
 * Draws the horizon palms into a back buffer filled with a marker byte, then checks chosen bytes
 * and the total number changed.
 */
#include "render/backdrop.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/platform.h"
#include "render/scene.h"
#include "support/machine_fixture.h"

namespace {

TEST(HorizonPalms, StampsWholeBytesAroundTheReferenceAndSkipsTheGaps) {
  reset_all_state();
  draw_target = BackBuffer;
  std::memset(BackBuffer, 0x3C, sizeof BackBuffer);
  // Two scanlines share each 80-byte step, so scanline 54 is step 27, and pixel 60 is byte 15.
  const uint16_t reference = 27 * 80 + 15;  // scanline 54, pixel 60
  draw_horizon_palms(reference);
  struct Cell {
    int scanline, byte;
    uint8_t value;
  } cells[] = {
      {38, 18, 0x47}, {38, 19, 0x43}, {38, 15, 0x3C},  // top row, and a byte it skips
      {39, 16, 0xD1}, {53, 16, 0xA5}, {53, 17, 0x3C},  // odd rows above the reference
      {54, 16, 0xEF}, {54, 19, 0xE3}, {55, 16, 0xEB}, {55, 18, 0x3C}, {56, 16, 0x3C},
  };
  for (const Cell& c : cells) {
    EXPECT_EQ(BackBuffer[pixel_offset(0, static_cast<int16_t>(c.scanline)) + c.byte], c.value)
        << c.scanline << ":" << c.byte;
  }
  // The count catches stray writes outside the sampled cells.
  int written = 0;
  for (uint8_t b : BackBuffer) written += b != 0x3C;
  EXPECT_EQ(written, 55);
  reset_all_state();
}

}  // namespace

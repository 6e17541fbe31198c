/*
 * Draws the course, composes the title picture over a copy of it in BackBuffer, then runs the cart
 * passes, a pause and the wait for a key. The order matters: the copy is taken from video_memory,
 * so the backdrop must be drawn first, with draw_target already on the screen. Composing moves
 * draw_target to the buffer.
 */
#include "title/opening_scene.h"

#include <iterator>

#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/spans.h"
#include "platform/text.h"
#include "render/backdrop.h"
#include "state/key_wait.h"
#include "title/cart_passes.h"
#include "title/logo.h"
#include "title/maker.h"
#include "title/opening_pace.h"

namespace {

// Offsets count bytes within one bank, 80 to a row, and each bank holds every other scanline: 1840
// / 80 = 23 rows a bank, so 46 scanlines.
constexpr uint16_t kSkyEnd = 1840;    // scanlines 0..45
constexpr uint16_t kWaterEnd = 2160;  // 46..53
constexpr uint16_t kShoreEnd = 2400;  // 54..59
constexpr uint16_t kGrassEnd = 7920;  // 60..197; 198 and 199 stay as they were
// At two bits a pixel these give 1 3 1 3 on even scanlines and 3 1 3 1 on odd ones, a checkerboard
// of colours 1 and 3.
constexpr uint8_t kSkyEven = 0x77;
constexpr uint8_t kSkyOdd = 0xDD;

constexpr uint16_t kPalmOffsets[] = {2165, 2175, 2190, 2205, 2230};

constexpr int16_t kGreenTop = 66;
constexpr int16_t kGreenSpans[][2] = {
    {190, 230}, {180, 238}, {172, 245}, {166, 251}, {162, 255}, {160, 256},
    {160, 257}, {161, 257}, {163, 256}, {166, 252}, {170, 247}, {178, 240},
};

constexpr int16_t kFlagTop = 44;
constexpr int16_t kPoleRows = 29;
constexpr int16_t kPauseAfterPasses = 200;

void fill_both_banks(uint16_t from, uint16_t to, uint8_t fill) {
  fill_rows(from, static_cast<uint16_t>(to - from), 0, 1, fill);
  fill_rows(static_cast<uint16_t>(kOddBank + from), static_cast<uint16_t>(to - from), 0, 1, fill);
}

// The flag points left: its left edge goes from 228 to 216 over rows 44..47 and back to 228 over
// rows 48..50. The pole ends at row 72, inside the green's rows 66..77.
void draw_flag() {
  fill_rect(kFlagTop, 232, 233, kColour2, kPoleRows);
  for (int16_t j = 0; j < 4; ++j) {
    fill_span(static_cast<int16_t>(kFlagTop + j), static_cast<int16_t>(228 - 4 * j), 231, kColour2);
  }
  for (int16_t j = 0; j < 3; ++j) {
    fill_span(static_cast<int16_t>(kFlagTop + 4 + j), static_cast<int16_t>(220 + 4 * j), 231,
              kColour2);
  }
}

}  // namespace

void draw_course_backdrop() {
  ClipRect = {0, 319, 0, 199};
  fill_rows(0, kSkyEnd, 0, 1, kSkyEven);
  fill_rows(kOddBank, kSkyEnd, 0, 1, kSkyOdd);
  fill_both_banks(kSkyEnd, kWaterEnd, kColour1);
  fill_both_banks(kWaterEnd, kShoreEnd, kColour3);
  fill_both_banks(kShoreEnd, kGrassEnd, kColour0);
  for (uint16_t offset : kPalmOffsets) draw_horizon_palms(offset);
  for (int16_t i = 0; i < static_cast<int16_t>(std::size(kGreenSpans)); ++i) {
    fill_span(static_cast<int16_t>(kGreenTop + i), kGreenSpans[i][0], kGreenSpans[i][1], kColour1);
  }
  draw_flag();
}

void compose_title_picture() {
  copy_bytes(video_memory, 0, BackBuffer, 0, kScreenBytes);
  draw_target = BackBuffer;
  draw_title_logo();
  print_big_text(text_position(80, 90), "divotcraft", kColour0, kColour3);
  print_text(text_position(12, 160), kCopyrightLine, kColour0, kColour3);
}

void run_opening_scene() {
  start_opening_pace();
  draw_course_backdrop();
  compose_title_picture();
  run_cart_passes();
  for (int16_t i = 0; i < kPauseAfterPasses; ++i) next_opening_frame();
  // Drops keys left over from the scene, so that the wait needs a new press.
  flush_keys();
  wait_key_stepping_random();
}

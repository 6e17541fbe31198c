#include "title/cart_passes.h"

#include "platform/platform.h"
#include "platform/spans.h"
#include "platform/text.h"
#include "title/cart.h"
#include "title/opening_pace.h"

namespace {

// The cart is composed in the top-left corner of BackBuffer: 19 bytes of 25
// bank lines in each bank, which the passes never uncover.
constexpr uint16_t kWindowBytes = 19;
constexpr int16_t kWindowLines = 25;
constexpr int16_t kFramesPerPass = 400;
// The shown part first grows a byte every fourth frame while the window
// stands; from frame 72 the window moves a byte every fourth frame.
constexpr int16_t kWideningFrames = 68;
constexpr int16_t kStillFrames = 72;
constexpr int16_t kMovingFrom = 71;
constexpr int16_t kLastStep = 80;
constexpr int kWheelCounterStart = 10;
constexpr int kWheelCounterWrapAbove = 37;  // the counter runs 0..38

struct Pass {
  bool to_right;
  uint16_t start;  // window offset within a bank
  ClipBox clip;
  int16_t cart_offset;
  uint16_t clear_from;  // cleared part of the window, from this byte of bank line 0
  uint16_t clear_bytes;
  int16_t clear_lines;
};

// Pass to the right: x 32..75 of scanlines 26..49 are cleared; to the left,
// x 0..59 of scanlines 28..49.
constexpr Pass kPasses[] = {
    {true, 2159, {4, 79, 0, 199}, -218, 13 * kBytesPerLine + 8, 11, 12},
    {false, 3181, {0, 75, 0, 199}, 294, 14 * kBytesPerLine + 0, 15, 11},
    {true, 4079, {4, 79, 0, 199}, -218, 13 * kBytesPerLine + 8, 11, 12},
    {false, 5021, {0, 75, 0, 199}, 294, 14 * kBytesPerLine + 0, 15, 11},
};

// Copies one rectangle of bank lines in both banks.
void copy_lines(const uint8_t* from, uint16_t from_offset, uint8_t* to, uint16_t to_offset,
                uint16_t count) {
  for (uint16_t bank : {uint16_t{0}, kOddBank}) {
    for (int16_t r = 0; r < kWindowLines; ++r) {
      const auto line = static_cast<uint16_t>(bank + kBytesPerLine * r);
      copy_bytes(from, static_cast<uint16_t>(from_offset + line), to,
                 static_cast<uint16_t>(to_offset + line), count);
    }
  }
}

void run_pass(const Pass& pass, int& wheel_counter) {
  ClipRect = pass.clip;
  int16_t o = pass.cart_offset;
  for (int16_t k = 0; k < kFramesPerPass; ++k) {
    int16_t e = k < kStillFrames ? 0 : static_cast<int16_t>((k - kMovingFrom) / 4);
    if (e > kLastStep) e = kLastStep;
    int16_t width =
        k < kWideningFrames ? static_cast<int16_t>(k / 4 + 1) : static_cast<int16_t>(kLastStep - e);
    if (pass.to_right) ++width;
    if (width > kWindowBytes) width = kWindowBytes;
    const auto position = static_cast<uint16_t>(pass.to_right ? pass.start + e : pass.start - e);

    copy_lines(BackBuffer, position, BackBuffer, 0, kWindowBytes);
    draw_target = BackBuffer;
    fill_rows(pass.clear_from, pass.clear_bytes, kBytesPerLine, pass.clear_lines, kColour0);
    fill_rows(static_cast<uint16_t>(kOddBank + pass.clear_from), pass.clear_bytes, kBytesPerLine,
              pass.clear_lines, kColour0);
    draw_cart(static_cast<int16_t>(wheel_counter / 2), !pass.to_right, o);
    wheel_counter = wheel_counter > kWheelCounterWrapAbove ? 0 : wheel_counter + 1;

    draw_target = video_memory;
    next_opening_frame();
    const auto shown_from = static_cast<uint16_t>(pass.to_right ? 0 : kWindowBytes - width);
    copy_lines(BackBuffer, shown_from, video_memory, static_cast<uint16_t>(position + shown_from),
               static_cast<uint16_t>(width));

    if (pass.to_right) {
      o = o < -144 ? static_cast<int16_t>(o + 1) : int16_t{-147};
    } else {
      o = o > 220 ? static_cast<int16_t>(o - 1) : int16_t{223};
    }
  }
}

}  // namespace

void run_cart_passes() {
  int wheel_counter = kWheelCounterStart;
  for (const Pass& pass : kPasses) run_pass(pass, wheel_counter);
}

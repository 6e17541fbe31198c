/*
 * Paints one tree into draw_target from its base point and size. draw_tree derives the trunk from
 * the size, fills it, then adds either a pine crown of stamped tufts or two halves of fronds built
 * from horizontal spans. Sideways limits come from ClipRect, and the pine crown also advances
 * game.random_state, so drawing a pine changes later random numbers.
 */
#include "render/trees.h"

#include "platform/platform.h"
#include "platform/spans.h"
#include "state/game_state.h"
#include "state/random.h"

namespace {

constexpr uint8_t kTrunkFill = 0xAA;
constexpr uint8_t kFrondFill = 0x00;
constexpr int16_t kTuftMinRow = 20;  // tufts need y above this
constexpr int16_t kTuftMinColumn = 28;
constexpr int16_t kTuftMaxColumn = 316;
constexpr int16_t kTuftSpacing = 8;
constexpr int16_t kCrownRowStep = 6;
constexpr int16_t kCrownWidening = 3;

constexpr int kTuftRows = 8;
// Bottom scanline first: (mask, value) for the left and the right byte.
struct TuftRow {
  uint8_t left_mask, left_value, right_mask, right_value;
};
constexpr TuftRow kTuft[kTuftRows] = {
    {0xF0, 0x02, 0x0F, 0x40}, {0xC0, 0x04, 0x03, 0x10}, {0xC0, 0x04, 0x0C, 0x80},
    {0x00, 0x11, 0x0F, 0x10}, {0xF0, 0x00, 0x03, 0x80}, {0xCC, 0x02, 0x0C, 0x10},
    {0xFC, 0x00, 0x3F, 0x00}, {0xF3, 0x00, 0xCF, 0x00},
};

constexpr int16_t kTuftJitter[8] = {0, -2, 4, -2, 2, -4, 2, 0};

// Narrows after each addition, so coordinates stay 16-bit at every step.
int16_t add(int16_t a, int b) { return static_cast<int16_t>(a + b); }

void frond(int16_t row, int16_t a, int16_t b) { fill_span(row, a, b, kFrondFill); }

// Steps of 1 and 2 in turn, starting with 1 when the toggle is clear.
int16_t alternate(int16_t a, bool& toggle, int direction) {
  // From 10 with a clear toggle and direction +1 the results are 11, 13, 14, 16: a slope of 1.5
  // columns a row without fractions.
  const int step = toggle ? 2 : 1;
  toggle = !toggle;
  return add(a, direction * step);
}

// Mask bits that are 1 keep the background and the value is OR-ed in. Two bytes are written, so
// cell + 1 must lie in the buffer as well.
void stamp_tuft_row(uint8_t* cell, int k) {
  cell[0] = static_cast<uint8_t>((cell[0] & kTuft[k].left_mask) | kTuft[k].left_value);
  cell[1] = static_cast<uint8_t>((cell[1] & kTuft[k].right_mask) | kTuft[k].right_value);
}

// The crown is a triangle of tuft rows, 6 scanlines apart, growing 3 columns on each side per row.
// Size 128 with its base at 150 runs from row 22 to just above 134.
void draw_pine_crown(int16_t left, int16_t w, int16_t top, const TreeRecord& t) {
  foliage_tuft(add(left, -4), top);
  foliage_tuft(add(left, w + 4), add(top, -4));
  int16_t cx = add(left, w >> 1);
  int16_t cx1 = add(cx, 1);
  int16_t row = add(t.y, -t.size);
  const int16_t end = add(t.y, -(t.size >> 3));
  if (cx >= kTuftMaxColumn || cx1 <= kTuftMinColumn) return;
  while (row < end) {
    int16_t px = add(cx, -4);
    if (px < ClipRect.left) px = ClipRect.left;
    while (px < cx1 && px < kTuftMaxColumn) {
      // Stepped for each tuft, even one that foliage_tuft then rejects, so the random sequence
      // doesn't depend on that test.
      step_random();
      foliage_tuft(px, add(row, kTuftJitter[game.random_state & 7]));
      px = add(px, kTuftSpacing);
    }
    cx = add(cx, -kCrownWidening);
    cx1 = add(cx1, kCrownWidening);
    row = add(row, kCrownRowStep);
  }
}

void draw_left_fronds(const TreeRecord& t, int16_t top, int16_t count) {
  int16_t a = t.x, b = add(t.x, 1), r = top;
  for (int16_t i = 0; i < count; ++i) {
    frond(r, a, b);
    r = add(r, -1), a = add(a, -4), b = add(b, -1);
  }
  // The next two fans share this outer tip. For size 128 it lies 32 columns left of the base, and
  // the upward fan narrows through widths 32, 25, 17, 10 and 2, then stops as the ends cross.
  const int16_t s = add(t.x, -(t.size >> 2));
  bool toggle = false;
  a = s, b = t.x, r = top;
  while (a <= b) {
    frond(r, a, b);
    a = alternate(a, toggle, +1), b = add(b, -6), r = add(r, -1);
  }
  toggle = true;
  a = s, b = t.x, r = top;
  while (a <= b) {
    frond(r, a, b);
    a = alternate(a, toggle, -1), b = add(b, -3), r = add(r, 1);
  }
}

void draw_right_fronds(const TreeRecord& t, int16_t top, int16_t count) {
  int16_t a = t.x, b = add(t.x, 1), r = top;
  int16_t c4 = 0;
  for (int16_t i = 0; i < count; ++i) {
    frond(r, a, b);
    // The left edge moves one column on every fourth row only, while the right edge moves two on
    // each.
    if (c4 == 3) {
      c4 = 0;
      a = add(a, 1);
    } else {
      ++c4;
    }
    b = add(b, 2), r = add(r, -1);
  }
  a = add(a, 2);
  while (a <= b) {
    frond(r, a, b);
    a = add(a, 5), b = add(b, 2), r = add(r, -1);
  }
  a = t.x, b = add(t.x, (t.size * 19) >> 5), r = top;
  while (a <= b) {
    frond(r, a, b);
    r = add(r, -1), a = add(a, 3), b = add(b, -6);
  }
  // Here a has just passed the crossing point, which bounds how far the lower fan may widen. For
  // size 128, a ends at x + 27 and the limit is x + 25.
  const int16_t limit = add(a, -2);
  bool toggle = false;
  a = t.x, b = add(t.x, 5), r = add(top, 1);
  while (b <= limit) {
    frond(r, a, b);
    r = add(r, 1), a = alternate(a, toggle, +1), b = add(b, 6);
  }
  // Takes back the step that overran the limit, so the closing fan starts at the last width drawn.
  b = add(b, -6);
  while (a <= b) {
    frond(r, a, b);
    r = add(r, 1), a = alternate(a, toggle, +1), b = add(b, 1);
  }
}

}  // namespace

// A size of 193 gives a trunk 2509 >> 7 = 19 wide and 4825 >> 5 = 150 high. The products are cut
// to 16 bits before the shift, so sizes above 1310 would wrap in the height.
void draw_tree(TreeRecord& t) {
  const int16_t w = static_cast<int16_t>(static_cast<int16_t>(t.size * 13) >> 7);
  const int16_t h = static_cast<int16_t>(static_cast<int16_t>(t.size * 25) >> 5);
  const int16_t top = add(t.y, -h);
  const int16_t left = add(t.x, -(w / 2));
  if (ClipRect.left <= left && left < ClipRect.right)
    fill_rect(top, left, add(left, w), kTrunkFill, h);
  if (game.TreeStyle == kTreePine) {
    draw_pine_crown(left, w, top, t);
  } else {
    const int16_t count = static_cast<int16_t>(t.size / 7);
    if (left >= ClipRect.left) draw_left_fronds(t, top, count);
    if (left < ClipRect.right) draw_right_fronds(t, top, count);
  }
  // Done last because the fronds need the base column. Drawing the same record again would take
  // the trunk's left edge for its base.
  t.x = left;
  t.right = add(left, w);
}

// Scanlines off the screen are skipped so the stamp never lands in the
// other bank. The rows of a tuft are 13..199 and its byte columns 7..79, so
// every byte lies inside the buffer.
void foliage_tuft(int16_t x, int16_t y) {
  if (y <= kTuftMinRow || x <= kTuftMinColumn || x >= kTuftMaxColumn) return;
  const int bottom = y & ~1;  // even: its scanline is in the even bank
  const int even = (bottom / 2) * kBytesPerLine + x / 4;
  const int odd = even + kOddBank - kBytesPerLine;  // the scanline above, in the odd bank
  // A local copy: the stamp's stores could otherwise be taken to change it.
  uint8_t* const target = draw_target;
  if (bottom < kScreenHeight) {
#pragma GCC unroll 4
    for (int k = 0; k < kTuftRows; k += 2) {
      stamp_tuft_row(target + even - k / 2 * kBytesPerLine, k);
      stamp_tuft_row(target + odd - k / 2 * kBytesPerLine, k + 1);
    }
    return;
  }
  // Row k lies on scanline bottom - k, so this starts at the first row on the screen; far enough
  // below it, no row is left.
  for (int k = bottom - (kScreenHeight - 1); k < kTuftRows; ++k) {
    stamp_tuft_row(target + (k % 2 ? odd : even) - k / 2 * kBytesPerLine, k);
  }
}

#include "platform/spans.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/platform.h"

ClipBox ClipRect{0, 320, 0, 200};
int16_t mask_mode = 0;
uint8_t MaskPlane[kMaskBytes];

namespace {

constexpr uint8_t kWaterFill = 0x55;
constexpr int16_t kLastColumn = kScreenWidth - 1;

// Bits of the pixels from x mod 4 to the end of its byte, and from the start
// of its byte to x mod 4.
constexpr uint8_t kFromPixel[4] = {0xFF, 0x3F, 0x0F, 0x03};
constexpr uint8_t kToPixel[4] = {0xC0, 0xF0, 0xFC, 0xFF};
// The same for the mask plane's eight pixels a byte.
constexpr uint8_t kMaskFromPixel[8] = {0xFF, 0x7F, 0x3F, 0x1F, 0x0F, 0x07, 0x03, 0x01};
constexpr uint8_t kMaskToPixel[8] = {0x80, 0xC0, 0xE0, 0xF0, 0xF8, 0xFC, 0xFE, 0xFF};

void merge_byte(uint8_t& cell, uint8_t bits, uint8_t fill) {
  cell = static_cast<uint8_t>((cell & ~bits) | (fill & bits));
}

uint8_t rotate_left_one_pixel(uint8_t fill) {
  return static_cast<uint8_t>((fill << 2) | (fill >> 6));
}

// Steps shared by spans and rectangles: reject and clamp against ClipRect
// (a span is dropped when both its ends lie left of it or both right of it,
// which is the same test whichever end comes first). A span that survives
// lies within scanlines 0..199 and columns 0..319, so every byte it touches
// is inside a buffer.
struct ClippedSpan {
  int row, x0, x1;
};

inline bool clip_span(int row, int x0, int x1, ClippedSpan& out) {
  const ClipBox clip = ClipRect;
  if (row < clip.top || row >= clip.bottom || static_cast<unsigned>(row) >= kScreenHeight)
    return false;
  if (x0 > x1) std::swap(x0, x1);
  if (x1 < clip.left || x0 >= clip.right) return false;
  out = {row, std::max({x0, int{clip.left}, 0}), std::min({x1, int{clip.right}, int{kLastColumn}})};
  return out.x0 <= out.x1;
}

// Fills n bytes with a few overlapping word stores; most runs of whole bytes
// in a scene are this short, too short to be worth a call to memset.
inline void fill_short_run(uint8_t* cells, unsigned n, uint8_t fill) {
  const uint64_t word = fill * 0x0101010101010101ULL;
  if (n >= 8) {
    std::memcpy(cells, &word, 8);
    std::memcpy(cells + n - 8, &word, 8);
  } else if (n >= 4) {
    const auto half = static_cast<uint32_t>(word);
    std::memcpy(cells, &half, 4);
    std::memcpy(cells + n - 4, &half, 4);
  } else if (n >= 2) {
    const auto quarter = static_cast<uint16_t>(word);
    std::memcpy(cells, &quarter, 2);
    std::memcpy(cells + n - 2, &quarter, 2);
  } else if (n == 1) {
    *cells = fill;
  }
}

// Bytes first..last of a line take value: the end bytes only in the bits of
// head and tail (a single byte in the bits of both), the bytes between whole.
// A merge with every bit chosen is a plain write, so aligned ends need no
// case of their own.
inline void write_run(uint8_t* line, unsigned first, unsigned last, uint8_t head, uint8_t tail,
                      uint8_t value) {
  constexpr unsigned kShortRun = 16;
  if (first == last) {
    merge_byte(line[first], head & tail, value);
    return;
  }
  merge_byte(line[first], head, value);
  merge_byte(line[last], tail, value);
  const unsigned whole = last - first - 1;
  if (whole < kShortRun) {
    fill_short_run(line + first + 1, whole, value);
  } else {
    std::memset(line + first + 1, value, whole);
  }
}

// Pixels x0..x1 (0 <= x0 <= x1 <= 319) of a scanline, four to a byte.
inline void write_span(uint8_t* line, unsigned x0, unsigned x1, uint8_t fill) {
  write_run(line, x0 / 4, x1 / 4, kFromPixel[x0 % 4], kToPixel[x1 % 4], fill);
}

void fill_mask_span(int16_t row, int16_t x0, int16_t x1, uint8_t fill) {
  if (row < 0 || row >= kScreenHeight) return;
  x0 = std::max<int16_t>(x0, 0);
  x1 = std::min<int16_t>(x1, kLastColumn);
  if (x0 > x1) return;
  write_run(MaskPlane + row * kMaskBytesPerRow, x0 / 8, x1 / 8, kMaskFromPixel[x0 % 8],
            kMaskToPixel[x1 % 8], fill == kWaterFill ? 0xFF : 0x00);
}

}  // namespace

void fill_span(int16_t row, int16_t x0, int16_t x1, uint8_t fill) {
  if (mask_mode != 0) {
    fill_mask_span(row, x0, x1, fill);
    return;
  }
  ClippedSpan span;
  if (!clip_span(row, x0, x1, span)) return;
  if (span.row % 2 == 0) fill = rotate_left_one_pixel(fill);
  write_span(draw_target + pixel_offset(0, span.row), span.x0, span.x1, fill);
}

void fill_rect(int16_t row, int16_t x0, int16_t x1, uint8_t fill, int16_t rows) {
  ClippedSpan span;
  if (!clip_span(row, x0, x1, span)) return;
  // The later scanlines are not clipped, but never leave the screen.
  const int last_row = std::min(span.row + rows, kScreenHeight);
  for (int r = span.row; r < last_row; ++r) {
    write_span(draw_target + pixel_offset(0, r), span.x0, span.x1, fill);
  }
}

int16_t mask_bit(int16_t x, int16_t y) {
  if (x < 0 || x >= kScreenWidth || y < 0 || y >= kScreenHeight) return 0;
  return (MaskPlane[y * kMaskBytesPerRow + x / 8] >> (7 - x % 8)) & 1;
}

void clear_mask_plane() { std::memset(MaskPlane, 0, sizeof MaskPlane); }

void reset_spans() {
  ClipRect = ClipBox{0, 320, 0, 200};
  mask_mode = 0;
  clear_mask_plane();
}

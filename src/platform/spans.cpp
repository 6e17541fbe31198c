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

// Bits of pixels first..last (0..3) of a CGA byte.
uint8_t pixel_bits(int first, int last) {
  uint8_t bits = 0;
  for (int p = first; p <= last; ++p) bits |= static_cast<uint8_t>(0xC0 >> (2 * p));
  return bits;
}

void merge_byte(uint16_t offset, uint8_t bits, uint8_t fill) {
  uint8_t& cell = target_byte(offset);
  cell = static_cast<uint8_t>((cell & ~bits) | (fill & bits));
}

uint8_t rotate_left_one_pixel(uint8_t fill) {
  return static_cast<uint8_t>((fill << 2) | (fill >> 6));
}

// Steps shared by spans and rectangles: reject and clamp against ClipRect.
bool clip_span(int16_t row, int16_t& x0, int16_t& x1) {
  if (row < ClipRect.top || row >= ClipRect.bottom || row < 0 || row >= kScreenHeight) return false;
  if (x0 < ClipRect.left && x1 < ClipRect.left) return false;
  if (x0 >= ClipRect.right && x1 >= ClipRect.right) return false;
  if (x0 > x1) std::swap(x0, x1);
  if (x0 < ClipRect.left) x0 = ClipRect.left;
  if (x0 < 0) x0 = 0;
  if (x1 > ClipRect.right) x1 = ClipRect.right;
  if (x1 > kLastColumn) x1 = kLastColumn;
  return x0 <= x1;
}

// The partial bytes at the ends of a clipped span; returns the range of whole
// bytes between them (first > last when there is none).
std::pair<int, int> write_span_ends(uint16_t offset, int16_t x0, int16_t x1, uint8_t fill) {
  const int first_byte = x0 / 4;
  const int last_byte = x1 / 4;
  if (first_byte == last_byte) {
    merge_byte(static_cast<uint16_t>(offset + first_byte), pixel_bits(x0 % 4, x1 % 4), fill);
    return {1, 0};
  }
  int first_whole = first_byte;
  int last_whole = last_byte;
  if (x0 % 4 != 0) {
    merge_byte(static_cast<uint16_t>(offset + first_byte), pixel_bits(x0 % 4, 3), fill);
    ++first_whole;
  }
  if (x1 % 4 != 3) {
    merge_byte(static_cast<uint16_t>(offset + last_byte), pixel_bits(0, x1 % 4), fill);
    --last_whole;
  }
  return {first_whole, last_whole};
}

void fill_mask_span(int16_t row, int16_t x0, int16_t x1, uint8_t fill) {
  if (row < 0 || row >= kScreenHeight) return;
  x0 = std::max<int16_t>(x0, 0);
  x1 = std::min<int16_t>(x1, kLastColumn);
  if (x0 > x1) return;
  const bool set = fill == kWaterFill;
  uint8_t* line = MaskPlane + row * kMaskBytesPerRow;
  for (int x = x0; x <= x1; ++x) {
    const uint8_t bit = static_cast<uint8_t>(0x80 >> (x % 8));
    if (set) {
      line[x / 8] |= bit;
    } else {
      line[x / 8] &= static_cast<uint8_t>(~bit);
    }
  }
}

}  // namespace

void fill_span(int16_t row, int16_t x0, int16_t x1, uint8_t fill) {
  if (mask_mode != 0) {
    fill_mask_span(row, x0, x1, fill);
    return;
  }
  if (!clip_span(row, x0, x1)) return;
  if (row % 2 == 0) fill = rotate_left_one_pixel(fill);
  const uint16_t offset = pixel_offset(0, row);
  const auto [first, last] = write_span_ends(offset, x0, x1, fill);
  if (first <= last) {
    fill_rows(static_cast<uint16_t>(offset + first), static_cast<uint16_t>(last - first + 1), 0, 1,
              fill);
  }
}

void fill_rect(int16_t row, int16_t x0, int16_t x1, uint8_t fill, int16_t rows) {
  if (!clip_span(row, x0, x1)) return;
  // The later scanlines are not clipped, but never leave the screen.
  rows = std::min<int16_t>(rows, static_cast<int16_t>(kScreenHeight - row));
  if (rows <= 0) return;
  const uint16_t a = pixel_offset(0, row);
  const uint16_t b = pixel_offset(0, row + 1);
  std::pair<int, int> whole{1, 0};
  for (int16_t k = 0; k < rows; ++k) {
    const uint16_t line = static_cast<uint16_t>(((k % 2 == 0) ? a : b) + (k / 2) * kBytesPerLine);
    whole = write_span_ends(line, x0, x1, fill);
  }
  if (whole.first <= whole.second) {
    const uint16_t count = static_cast<uint16_t>(whole.second - whole.first + 1);
    fill_rows(static_cast<uint16_t>(a + whole.first), count, kBytesPerLine,
              static_cast<int16_t>(rows - rows / 2), fill);
    fill_rows(static_cast<uint16_t>(b + whole.first), count, kBytesPerLine,
              static_cast<int16_t>(rows / 2), fill);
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

/*
 * Paints the scenery behind the play view: bands of scanlines first, then the horizon over them,
 * which is either a set of filled hill polygons or a row of small palm pictures, chosen by
 * game.TreeStyle. The bands cover the same rows as the horizon, so they have to come first or they
 * would wipe it out. Everything is placed by constant tables in screen coordinates.
 */
#include "render/backdrop.h"

#include <iterator>

#include "platform/platform.h"
#include "render/polygon.h"
#include "state/game_state.h"

namespace {

// Scanline bands, inclusive; the first fill is for even scanlines.
struct Band {
  int16_t first, last;
  uint8_t even_fill, odd_fill;
};

// A fill byte holds four 2-bit pixels: 0x11 is 0,1,0,1 and 0x44 is 1,0,1,0, so alternating them by
// scanline gives a checkerboard.
constexpr Band kPineBands[] = {{20, 49, 0x55, 0x55}, {50, 199, 0x11, 0x44}};
// Scanlines 198 and 199 are left as they were in the palm style.
constexpr Band kPalmBands[] = {
    {20, 45, 0x77, 0xDD}, {46, 53, 0x55, 0x55}, {54, 59, 0xFF, 0xFF}, {60, 197, 0x11, 0x44}};

// Only the first count corners are used. They must run down the left side from the top corner, as
// fill_polygon requires, and later hills cover earlier ones.
struct Hill {
  uint8_t fill;
  int16_t count;
  Point16 corners[11];
};

constexpr Hill kPineHills[] = {
    {0xBB, 5, {{265, 35}, {250, 38}, {270, 41}, {290, 38}, {270, 35}}},
    {0xBB, 4, {{31, 37}, {31, 48}, {70, 42}, {50, 39}}},
    {0x99, 6, {{215, 32}, {180, 36}, {235, 50}, {270, 41}, {253, 36}, {225, 32}}},
    {0x88,
     8,
     {{298, 35}, {287, 34}, {235, 48}, {235, 50}, {319, 50}, {319, 38}, {310, 36}, {303, 35}}},
    {0x88,
     11,
     {{143, 30},
      {125, 32},
      {70, 40},
      {31, 47},
      {31, 50},
      {235, 50},
      {235, 48},
      {218, 43},
      {180, 35},
      {158, 31},
      {146, 30}}},
};

// The two small palms, 5 bytes by 18 scanlines; -1 leaves a byte alone.
constexpr int kPalmRows = 18;
constexpr int kPalmTopRow = -16;
constexpr int kPalmBytes = 5;
// The entries are wider than a byte so that -1 stays distinct from 0x00, which is a real picture
// byte.
constexpr int16_t kPalmPicture[kPalmRows][kPalmBytes] = {
    {-1, -1, -1, 0x47, 0x43},     {-1, 0xD1, -1, 0xC1, 0x0D},   {0x43, 0x07, -1, 0x70, 0x37},
    {0xDC, 0x1D, -1, 0xC0, 0x0D}, {0x40, 0x00, -1, 0x00, 0x03}, {0x1C, 0x1D, -1, 0xD2, 0x30},
    {0xD2, 0x43, -1, 0x4E, 0x37}, {0xCE, 0xD1, -1, 0x36, 0xCD}, {0x46, -1, -1, 0x5A, -1},
    {0x56, -1, -1, 0x59, -1},     {0x56, -1, -1, 0x59, 0x45},   {-1, 0x95, -1, 0x59, 0x14},
    {-1, 0x95, -1, 0x60, 0x11},   {-1, 0x95, -1, 0x60, 0x41},   {-1, 0x95, -1, 0x68, 0x24},
    {-1, 0xA5, -1, 0x69, 0x21},   {-1, 0xEF, -1, 0xEB, 0xE3},   {-1, 0xEB, -1, -1, -1},
};

constexpr int16_t kPalmScanline = 54;
constexpr int16_t kPalmColumns[] = {15, 30, 45, 55, 65, 75};

void fill_bands(const Band* bands, int count) {
  for (int i = 0; i < count; ++i) {
    for (int16_t y = bands[i].first; y <= bands[i].last; ++y) {
      fill_rows(pixel_offset(0, y), kBytesPerLine, 0, 1,
                y % 2 == 0 ? bands[i].even_fill : bands[i].odd_fill);
    }
  }
}

}  // namespace

// Offsets of the odd bank lie 0x2000 above the even scanline before them.
void draw_horizon_palms(uint16_t offset) {
  for (int row = 0; row < kPalmRows; ++row) {
    const int relative = kPalmTopRow + row;
    // Rounds towards minus infinity: row -15 gives -(16 / 2) = -8, the pair holding rows -16 and
    // -15. Plain division would give -7, one pair too low.
    const int pair = relative >= 0 ? relative / 2 : -((1 - relative) / 2);
    // The remainder of a negative odd row is -1, so the test is against 0 and not 1.
    const bool odd = relative % 2 != 0;
    const uint16_t line =
        static_cast<uint16_t>(offset + pair * kBytesPerLine + (odd ? kOddBank : 0));
    for (int b = 0; b < kPalmBytes; ++b) {
      if (kPalmPicture[row][b] >= 0)
        target_byte(static_cast<uint16_t>(line + b)) = static_cast<uint8_t>(kPalmPicture[row][b]);
    }
  }
}

void draw_backdrop() {
  if (game.TreeStyle == kTreePine) {
    fill_bands(kPineBands, static_cast<int>(std::size(kPineBands)));
    for (const Hill& hill : kPineHills) fill_polygon(hill.corners, hill.count, hill.fill);
  } else {
    fill_bands(kPalmBands, static_cast<int>(std::size(kPalmBands)));
    for (const int16_t column : kPalmColumns) {
      // Scanline 54 is the 27th line of the even bank; the palm's rows then cover scanlines 38 to
      // 55.
      draw_horizon_palms(static_cast<uint16_t>((kPalmScanline / 2) * kBytesPerLine + column));
    }
  }
}

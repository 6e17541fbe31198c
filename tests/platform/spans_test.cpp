/*
 * Checks how spans and rectangles are drawn into video memory at four pixels a byte, with even and
 * odd scanlines in separate banks. The tests set the global ClipRect, draw, and read single pixels
 * back. With mask_mode set, the same fill_span calls go to a one-bit mask instead of the screen.
 */
#include "platform/spans.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "support/machine_fixture.h"

namespace {

class Spans : public FreshMachine {
 protected:
  void SetUp() override {
    FreshMachine::SetUp();
    // Left and top lie inside the box, right and bottom just outside: x runs from 32 to 319.
    ClipRect = ClipBox{32, 320, 18, 199};
  }
  std::vector<int> row_pixels(int y) {
    std::vector<int> out;
    for (int x = 0; x < 320; ++x) out.push_back(pixel(video_memory, x, y));
    return out;
  }
};

// 0x1B holds the pixels 0, 1, 2, 3. Row 41 shows them as they are; row 40 shows them moved one
// pixel left, as 1, 2, 3, 0.
TEST_F(Spans, PatternIsRotatedOnEvenRowsOnly) {
  fill_span(40, 64, 67, 0x1B);
  fill_span(41, 64, 67, 0x1B);
  EXPECT_EQ((std::vector<int>{pixel(video_memory, 64, 40), pixel(video_memory, 65, 40),
                              pixel(video_memory, 66, 40), pixel(video_memory, 67, 40)}),
            (std::vector<int>{1, 2, 3, 0}));
  EXPECT_EQ((std::vector<int>{pixel(video_memory, 64, 41), pixel(video_memory, 65, 41),
                              pixel(video_memory, 66, 41), pixel(video_memory, 67, 41)}),
            (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(Spans, ClippingAndOrder) {
  struct Case {
    int16_t x0, x1;
    int first, last;  // expected drawn range, first > last for nothing
  } cases[] = {
      {50, 60, 50, 60}, {60, 50, 50, 60}, {300, 400, 300, 319}, {10, 20, 1, 0},
      {27, 37, 32, 37}, {320, 330, 1, 0}, {33, 33, 33, 33},     {35, 44, 35, 44},
  };
  for (const Case& c : cases) {
    std::memset(video_memory, 0, sizeof video_memory);
    fill_span(51, c.x0, c.x1, 0xFF);
    const auto row = row_pixels(51);
    for (int x = 0; x < 320; ++x) {
      EXPECT_EQ(row[x], (x >= c.first && x <= c.last) ? 3 : 0)
          << c.x0 << ".." << c.x1 << " at " << x;
    }
    // Row 53 follows row 51 in the odd bank, so a span running past x 319 would show up here.
    EXPECT_EQ(row_pixels(53), std::vector<int>(320, 0)) << "spilled into the next row";
  }
}

TEST_F(Spans, RowsOutsideTheClipAreDropped) {
  fill_span(17, 40, 100, 0xFF);
  fill_span(199, 40, 100, 0xFF);
  for (uint16_t i = 0; i < kBufferBytes; ++i) ASSERT_EQ(video_memory[i], 0) << i;
}

// Rows 21, 22 and 23 lie in the odd, even and odd bank, so each step down must switch banks.
TEST_F(Spans, RectangleFromAnOddRowWalksBothBanks) {
  ClipRect = ClipBox{0, 320, 0, 200};
  fill_rect(21, 6, 13, 0xAA, 3);
  for (int y = 19; y <= 25; ++y) {
    for (int x = 0; x < 20; ++x) {
      const bool inside = y >= 21 && y <= 23 && x >= 6 && x <= 13;
      EXPECT_EQ(pixel(video_memory, x, y), inside ? 2 : 0) << x << "," << y;
    }
  }
}

// Pixel 0 of even row 196 stays 0, where fill_span would rotate the pattern and give 1. Of the 50
// rows asked for, four fit, 196 to 199.
TEST_F(Spans, RectanglePatternIsNotRotatedAndStaysOnScreen) {
  ClipRect = ClipBox{0, 320, 0, 200};
  fill_rect(196, 0, 7, 0x1B, 50);
  EXPECT_EQ(pixel(video_memory, 0, 196), 0);
  EXPECT_EQ(pixel(video_memory, 1, 199), 1);
  // Nothing past scanline 199: the gap bytes after each bank stay clear.
  for (int i = 8000; i < 8192; ++i) EXPECT_EQ(video_memory[i], 0);
  for (int i = 0x2000 + 8000; i < 0x4000; ++i) EXPECT_EQ(video_memory[i], 0);
}

TEST_F(Spans, RectangleOfOneRowAndOfNone) {
  ClipRect = ClipBox{0, 320, 0, 200};
  fill_rect(10, 0, 15, 0xFF, 1);
  EXPECT_EQ(pixel(video_memory, 8, 10), 3);
  EXPECT_EQ(pixel(video_memory, 8, 11), 0);
  fill_rect(30, 0, 15, 0xFF, 0);
  EXPECT_EQ(pixel(video_memory, 8, 30), 0);
}

// Pattern 0x55 sets mask bits and 0xAA clears them, so 10 to 12 become a hole in 3 to 20. Rows 5
// and 7 lie above ClipRect's top of 18, yet are still marked.
TEST_F(Spans, MaskPlaneSetsWaterAndClearsEverythingElse) {
  mask_mode = 1;
  fill_span(5, 3, 20, 0x55);
  fill_span(5, 10, 12, 0xAA);
  fill_span(7, 0, 319, 0x55);
  fill_span(-1, 0, 319, 0x55);
  fill_span(8, 400, 500, 0x55);
  mask_mode = 0;
  for (int x = 0; x < 24; ++x) {
    EXPECT_EQ(mask_bit(x, 5), (x >= 3 && x <= 20 && !(x >= 10 && x <= 12)) ? 1 : 0) << x;
  }
  EXPECT_EQ(mask_bit(319, 7), 1);
  EXPECT_EQ(mask_bit(320, 0), 0);
  EXPECT_EQ(mask_bit(-1, 5), 0);
  for (uint16_t i = 0; i < kBufferBytes; ++i)
    ASSERT_EQ(video_memory[i], 0) << "mask mode drew on screen";
}

}  // namespace

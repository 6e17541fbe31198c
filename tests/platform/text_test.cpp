#include "platform/text.h"

#include <gtest/gtest.h>

#include "support/machine_fixture.h"

namespace {

using Text = FreshMachine;

// The glyph drawn in the cell at (x, y), as 8 rows of ink bits.
std::array<uint8_t, 8> cell_bits(int x, int y, int ink) {
  std::array<uint8_t, 8> rows{};
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) {
      if (pixel(video_memory, x + c, y + r) == ink) rows[r] |= static_cast<uint8_t>(0x80 >> c);
    }
  }
  return rows;
}

std::array<uint8_t, 8> glyph(int g) {
  std::array<uint8_t, 8> rows{};
  for (int r = 0; r < 8; ++r) rows[r] = Font[8 * g + r];
  return rows;
}

TEST_F(Text, ClubLabelFillsFiveCells) {
  EXPECT_EQ(text_position(32, 192), 7688);
  print_text(7688, "club:", 0xAA, 0xFF);
  const int expected[] = {12, 21, 30, 11, 67};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(cell_bits(32 + 8 * i, 192, 3), glyph(expected[i])) << i;
  for (int r = 192; r < 200; ++r) {
    EXPECT_EQ(pixel(video_memory, 31, r), 0);
    EXPECT_EQ(pixel(video_memory, 72, r), 0);
  }
}

TEST_F(Text, CharacterMapping) {
  EXPECT_EQ(glyph_for_char('a', false), glyph_for_char('A', false));
  EXPECT_EQ(glyph_for_char('!', false), kGlyphBlank);
  EXPECT_EQ(glyph_for_char(' ', false), kGlyphBlank);
  EXPECT_EQ(glyph_for_char('$', false), 68);
  EXPECT_EQ(glyph_for_char('$', true), kGlyphBlank);
  EXPECT_EQ(glyph_for_char('?', false), 63);
}

TEST_F(Text, BackgroundAndInkBytes) {
  print_text(0, "8", 0xAA, 0x55);
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) {
      const bool ink = (Font[8 * 8 + r] >> (7 - c)) & 1;
      EXPECT_EQ(pixel(video_memory, c, r), ink ? 1 : 2);
    }
  }
}

TEST_F(Text, PositionBelowTheScreenDrawsTopLeft) {
  draw_glyph(0x2000, 8, 0x00, 0xFF);
  EXPECT_EQ(cell_bits(0, 0, 3), glyph(8));
}

TEST_F(Text, LongTextRunsIntoTheNextLinePair) {
  print_text(0, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", 0x00, 0xFF);
  EXPECT_EQ(cell_bits(0, 2, 3), glyph(10));  // the 41st character
  EXPECT_EQ(cell_bits(32, 2, 3), glyph(10));
}

TEST_F(Text, DoubleWidthDoublesEachPixel) {
  print_big_text(text_position(80, 90), "d$", 0x00, 0xFF);
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 16; ++c) {
      const bool ink = (Font[8 * 13 + r] >> (7 - c / 2)) & 1;
      EXPECT_EQ(pixel(video_memory, 80 + c, 90 + r), ink ? 3 : 0);
      EXPECT_EQ(pixel(video_memory, 96 + c, 90 + r), 0) << "dollar is blank";
    }
  }
}

}  // namespace

/*
 * Checks the text drawing by writing strings and single glyphs into CGA video memory and reading
 * the pixels back. Expected shapes come from two sources: the Font bytes themselves, and a hex
 * table written out here that pins those bytes down. The helpers turn a screen cell, a Font entry
 * and a table string into the same form, eight row bytes with the leftmost pixel in bit 7, so that
 * they compare directly.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

#include <string>

#include "support/machine_fixture.h"

namespace {

using Text = FreshMachine;

// The glyph drawn in the cell at (x, y), as 8 rows of ink bits.
std::array<uint8_t, 8> cell_bits(int x, int y, int ink) {
  // Pixels of another colour leave their bit at 0, so a cell with a coloured background still
  // compares equal to the bare glyph. Column 0 sets 0x80 and column 7 sets 0x01.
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

// Rows come in pairs of 80 bytes and a byte holds 4 pixels, so (32, 192) is 96 * 80 + 8 = 7688.
// Five cells of 8 pixels cover x 32 to 71, which is why columns 31 and 72 must stay untouched.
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

// Letters ignore case, and characters without a glyph fall back to the blank. The second argument
// selects the big text's mapping, where the dollar is blank too.
TEST_F(Text, CharacterMapping) {
  EXPECT_EQ(glyph_for_char('a', false), glyph_for_char('A', false));
  EXPECT_EQ(glyph_for_char('!', false), kGlyphBlank);
  EXPECT_EQ(glyph_for_char(' ', false), kGlyphBlank);
  EXPECT_EQ(glyph_for_char('$', false), 68);
  EXPECT_EQ(glyph_for_char('$', true), kGlyphBlank);
  EXPECT_EQ(glyph_for_char('?', false), 63);
}

// The colour bytes hold four 2-bit pixels each: 0xAA is colour 2 four times and 0x55 is colour 1.
// Clear glyph bits must therefore be painted as 2, not left as they were.
TEST_F(Text, BackgroundAndInkBytes) {
  print_text(0, "8", 0xAA, 0x55);
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) {
      const bool ink = (Font[8 * 8 + r] >> (7 - c)) & 1;
      EXPECT_EQ(pixel(video_memory, c, r), ink ? 1 : 2);
    }
  }
}

// Offset 0x2000 is 8192, past the 8000 bytes that 100 row pairs take up; at 80 bytes a pair it
// would be scanline 204. The glyph must appear whole at the top left instead.
TEST_F(Text, PositionBelowTheScreenDrawsTopLeft) {
  draw_glyph(0x2000, 8, 0x00, 0xFF);
  EXPECT_EQ(cell_bits(0, 0, 3), glyph(8));
}

// Forty cells of 2 bytes use up the 80 bytes of a row pair, so the 41st character starts at offset
// 80, which is x 0 on scanline 2. It covers the lower rows of the first character, and x 32 holds
// the 45th.
TEST_F(Text, LongTextRunsIntoTheNextLinePair) {
  print_text(0, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", 0x00, 0xFF);
  EXPECT_EQ(cell_bits(0, 2, 3), glyph(10));  // the 41st character
  EXPECT_EQ(cell_bits(32, 2, 3), glyph(10));
}

// Screen columns 2k and 2k + 1 both show font bit 7 - k, hence the c / 2. The second character
// starts 16 pixels on, at x 96.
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

// The whole font as its table lists it, one glyph a string of eight hex rows.
// clang-format off
constexpr const char* kFontTable[kGlyphCount] = {
    "38 44 CE D6 D6 E6 44 38",
    "18 38 38 18 18 18 18 7E",
    "3C 66 06 0C 18 30 60 7E",
    "3C 66 06 0C 0E 06 66 3C",
    "06 0E 16 26 7F 06 06 06",
    "7E 66 60 7C 06 06 66 3C",
    "1C 26 60 60 7C 66 66 3C",
    "7E 66 04 08 10 20 60 60",
    "3C 66 66 3C 7E 66 66 3C",
    "3C 66 66 3E 06 06 64 3C",
    "18 3C 66 66 7E 66 66 66",
    "7C 66 66 7C 7E 66 66 7C",
    "1C 36 66 60 60 66 36 1C",
    "78 7C 66 66 66 66 7C 78",
    "7E 62 60 78 78 60 62 7E",
    "7E 62 60 78 78 60 60 60",
    "1C 32 60 60 6E 66 3E 1A",
    "66 66 66 7E 7E 66 66 66",
    "3C 18 18 18 18 18 18 3C",
    "0F 06 06 06 06 06 66 3C",
    "66 66 6C 78 78 6C 66 66",
    "60 60 60 60 60 60 62 7E",
    "41 63 77 7F 6B 63 63 63",
    "43 63 73 7B 6F 67 63 61",
    "3C 7E 66 66 66 66 7E 3C",
    "7C 66 66 66 7C 60 60 F0",
    "3C 7E 66 66 66 6E 7E 3B",
    "7C 66 66 66 7C 6C 66 73",
    "3C 66 60 3C 06 06 66 3C",
    "7E 5A 18 18 18 18 18 3C",
    "66 66 66 66 66 66 66 3C",
    "66 66 66 66 66 66 3C 18",
    "63 63 63 6B 7F 77 63 41",
    "66 66 3C 18 18 3C 66 66",
    "66 66 66 3C 18 18 18 3C",
    "7E 46 0C 18 30 60 62 7E",
    "00 00 00 00 00 00 00 00",
    "4E D1 51 51 51 51 51 EE",
    "22 66 22 22 22 22 22 77",
    "4E D1 41 42 44 48 50 DF",
    "4E D1 41 47 41 41 51 CE",
    "41 C9 49 49 4F 41 41 E1",
    "4F C8 48 4E 41 41 41 CE",
    "46 C9 48 4E 49 49 49 C6",
    "4F C1 41 42 44 48 48 C8",
    "4E D1 51 4E 51 51 51 DE",
    "10 38 7C 10 10 10 10 10",
    "10 10 10 10 10 7C 38 10",
    "00 00 10 30 7E 30 10 00",
    "00 00 08 0C 7E 0C 08 00",
    "82 82 C6 44 44 28 38 10",
    "80 80 82 84 88 90 A0 C0",
    "00 04 08 10 20 40 80 FF",
    "07 1C 60 C0 60 1C 07 00",
    "FF 80 40 20 10 08 04 00",
    "C0 A0 90 88 84 82 80 80",
    "10 38 28 44 44 C6 82 82",
    "03 05 09 11 21 41 01 01",
    "FF 01 02 04 08 10 20 00",
    "E0 38 06 03 06 38 E0 00",
    "00 20 10 08 04 02 01 FF",
    "01 01 41 21 11 09 05 03",
    "00 00 00 00 00 00 18 18",
    "3C 66 02 02 0C 18 00 18",
    "3C 66 99 A1 A1 99 66 3C",
    "00 00 00 00 3C 00 00 00",
    "00 00 00 00 00 00 08 10",
    "00 18 18 00 00 18 18 00",
    "10 7E 92 70 1C 92 7E 10",
};
// clang-format on

std::array<uint8_t, 8> table_rows(int g) {
  std::array<uint8_t, 8> rows{};
  // Each row takes three characters in the string, two hex digits and a space, so row 2 of glyph 0
  // starts at offset 6 and reads CE.
  for (int r = 0; r < 8; ++r)
    rows[r] = static_cast<uint8_t>(std::stoi(std::string(kFontTable[g] + 3 * r, 2), nullptr, 16));
  return rows;
}

// The font bytes are checked against the table first, so a wrong byte can be told from a wrong
// drawing. Glyphs lie 40 to a line: glyph 41 goes to (8, 8).
TEST_F(Text, EveryGlyphDrawsItsTableRowsLeftmostBitFirst) {
  for (int g = 0; g < kGlyphCount; ++g) {
    EXPECT_EQ(glyph(g), table_rows(g)) << "font bytes of glyph " << g;
    draw_glyph(text_position(8 * (g % 40), 8 * (g / 40)), static_cast<uint8_t>(g), 0x00, 0xFF);
  }
  // Reading back waits until all glyphs are drawn, so one that spills into a neighbour's cell
  // shows up too.
  for (int g = 0; g < kGlyphCount; ++g) {
    EXPECT_EQ(cell_bits(8 * (g % 40), 8 * (g / 40), 3), table_rows(g)) << "drawn glyph " << g;
  }
}

// The cases sit at the ends of the digit and letter ranges and just outside them, such as '/'
// before '0' and '[' after 'Z'. The bytes 0x80 and 0xFF are negative where char is signed and must
// still give the blank.
TEST_F(Text, EveryCharacterMapsToItsGlyph) {
  struct Case {
    char c;
    int normal, big;
  } cases[] = {
      {'0', 0, 0},      {'9', 9, 9},      {'A', 10, 10}, {'a', 10, 10}, {'Z', 35, 35},
      {'z', 35, 35},    {'m', 22, 22},    {'.', 62, 62}, {'?', 63, 63}, {'@', 64, 64},
      {'-', 65, 65},    {',', 66, 66},    {':', 67, 67}, {'$', 68, 36}, {' ', 36, 36},
      {'!', 36, 36},    {'/', 36, 36},    {'[', 36, 36}, {'`', 36, 36}, {'{', 36, 36},
      {'\x80', 36, 36}, {'\xFF', 36, 36},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(glyph_for_char(c.c, false), c.normal) << int(c.c);
    EXPECT_EQ(glyph_for_char(c.c, true), c.big) << int(c.c);
  }
}

}  // namespace

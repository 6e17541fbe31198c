// Text on the graphics screen with the built-in 8 x 8 font.
#pragma once

#include <cstdint>

inline constexpr int kGlyphCount = 69;
inline constexpr int kFontBytes = kGlyphCount * 8;

// Glyph numbers that callers draw directly.
inline constexpr uint8_t kGlyphBlank = 36;
inline constexpr uint8_t kGlyphTen = 37;  // 10..18 follow in one cell each
inline constexpr uint8_t kGlyphArrowUp = 46;
inline constexpr uint8_t kGlyphArrowDown = 47;
inline constexpr uint8_t kGlyphArrowLeft = 48;
inline constexpr uint8_t kGlyphArrowRight = 49;
inline constexpr uint8_t kGlyphClockSix = 50;  // 50 + k points to clock position 6 + k

// Solid fill bytes of the four colours.
inline constexpr uint8_t kColour0 = 0x00;
inline constexpr uint8_t kColour1 = 0x55;
inline constexpr uint8_t kColour2 = 0xAA;
inline constexpr uint8_t kColour3 = 0xFF;
inline constexpr uint8_t solid_fill(int colour) {
  return static_cast<uint8_t>((colour & 3) * 0x55);
}

extern uint8_t Font[kFontBytes];

// Byte offset of the cell whose top-left pixel is (x, y).
inline constexpr uint16_t text_position(int x, int y) {
  return static_cast<uint16_t>((y / 2) * 80 + x / 4);
}

void build_font();
uint8_t glyph_for_char(char c, bool big);
void draw_glyph(uint16_t position, uint8_t glyph, uint8_t background, uint8_t ink);
void draw_big_glyph(uint16_t position, uint8_t glyph, uint8_t background, uint8_t ink);
void print_text(uint16_t position, const char* text, uint8_t background, uint8_t ink);
void print_big_text(uint16_t position, const char* text, uint8_t background, uint8_t ink);

// Convenience for the many screens that place text by pixel and colour index.
void print_at(int x, int y, const char* text, int ink_colour, int background_colour);
void glyph_at(int x, int y, uint8_t glyph, int ink_colour, int background_colour);

// Text screens of the title: each is a table of lines in the menu palette.
#pragma once

#include <cstdint>
#include <span>

struct TextLine {
  int16_t x, y;
  const char* text;
  int8_t ink;  // colour index, on colour 0
};

// The whole screen to colour 0 with the menu palette, as every screen starts.
void clear_menu_screen();
void print_lines(std::span<const TextLine> lines);
// The key waits of the information screens: flush, then wait without
// stepping the generator.
uint8_t wait_fresh_key();

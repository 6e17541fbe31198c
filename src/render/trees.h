// Trees and the flag of the play view.
#pragma once

#include <cstdint>

struct TreeRecord {
  int16_t x, y, size, right;
};

extern int16_t cup_half_width;

void draw_tree(TreeRecord& tree);
void foliage_tuft(int16_t x, int16_t y);
void draw_pin(int16_t sx, int16_t sy, int16_t height);

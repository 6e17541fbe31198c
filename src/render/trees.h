// The trees of the play view.
#pragma once

#include <cstdint>

struct TreeRecord {
  int16_t x, y, size, right;  // after draw_tree, [x, right] is the trunk
};

// Draws by TreeStyle from the base (x, y) and size; rewrites x and right.
void draw_tree(TreeRecord& tree);
void foliage_tuft(int16_t x, int16_t y);

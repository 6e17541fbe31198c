// The loaded hole: tee, pin, ground shapes and trees.
#pragma once

#include <cstdint>

#include "state/point.h"

inline constexpr int kShapeEntries = 3800;
inline constexpr int kMaxTrees = 1200;

// A shape is a header entry (corner count, fill byte) followed by its corners.
struct ShapeEntry {
  int16_t a, b;
};

struct HoleData {
  int16_t tee_x, tee_y;
  int16_t pin_x, pin_y;
  int16_t shape_entries;
  int16_t tree_count;
  int16_t bounds_empty;
  int16_t min_x, max_x, min_y, max_y;
  int16_t unscramble_offset;
  ShapeEntry shape_table[kShapeEntries];
  Point16 trees[kMaxTrees];
  int16_t shape_count;
};

extern HoleData hole;

void reset_hole_data();

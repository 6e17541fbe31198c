// Walking the shape table of the loaded hole.
#pragma once

#include <cstdint>

#include "course/hole_data.h"

struct ShapeRef {
  int16_t count;
  uint8_t fill;
  const ShapeEntry* corners;
};

// Calls draw(shape) for each shape in table order. Stops at a header whose
// corners would run past the entries in use, so a damaged table can never
// be read beyond its end.
template <typename Draw>
void for_each_shape(Draw draw) {
  int index = 0;
  const int used = hole.shape_entries < kShapeEntries ? hole.shape_entries : kShapeEntries;
  for (int16_t s = 0; s < hole.shape_count; ++s) {
    if (index >= used) return;
    const ShapeEntry header = hole.shape_table[index];
    if (header.a < 0 || index + 1 + header.a > used) return;
    draw(ShapeRef{header.a, static_cast<uint8_t>(header.b), &hole.shape_table[index + 1]});
    index += 1 + header.a;
  }
}

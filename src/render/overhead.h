// The overhead map transform, fitted to each hole's bounding box.
#pragma once

#include <cstdint>

#include "state/point.h"

struct OverheadTransform {
  int16_t units_per_col, units_per_row;
  int16_t origin_col, origin_row;
};

extern OverheadTransform overhead;

void fit_overhead();
Point16 to_overhead(int16_t x, int16_t y);        // -> (col, row)
Point16 from_overhead(int16_t col, int16_t row);  // -> world (x, y)

void reset_overhead();

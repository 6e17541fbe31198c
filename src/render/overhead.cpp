/*
 * Converts between world positions and the plan view of a hole, where world y runs across the
 * columns and world x down the rows. fit_overhead derives the scale and origin from the hole's
 * bounding box, and both conversions use them together with the box's minimum, so it must run
 * again when the box changes.
 */
#include "render/overhead.h"

#include "course/hole_data.h"

OverheadTransform overhead;

namespace {

constexpr int16_t kMapWidth = 320;
constexpr int16_t kMapHeight = 200;
constexpr int16_t kMapCentreCol = 160;
constexpr int16_t kMapCentreRow = 100;

int16_t at_least_one(int16_t v) { return v <= 0 ? int16_t{1} : v; }

}  // namespace

// One screen row spans about 5/4 of a column's world distance, which keeps
// the plan's proportions on the tall pixels; the box is centred on the map.
void fit_overhead() {
  const int16_t span_y = static_cast<int16_t>(hole.max_y - hole.min_y);
  const int16_t span_x = static_cast<int16_t>(hole.max_x - hole.min_x);
  // The added 1 makes the box fit: a span of 1600 gives 6 units per column, hence 266 columns.
  overhead.units_per_col = static_cast<int16_t>(span_y / kMapWidth + 1);
  overhead.units_per_row = static_cast<int16_t>(span_x / kMapHeight + 1);
  // The coarser scale wins and the other follows from it. With 6 units both ways, t = 24 / 5 = 4
  // is not above 6, so the rows become 30 >> 2 = 7.
  const int16_t t = static_cast<int16_t>((overhead.units_per_row * 4) / 5);
  if (t > overhead.units_per_col) {
    overhead.units_per_col = t;
  } else {
    overhead.units_per_row = static_cast<int16_t>((overhead.units_per_col * 5) >> 2);
  }
  // Both values are divisors from here on, so zero or less must not get through.
  overhead.units_per_col = at_least_one(overhead.units_per_col);
  overhead.units_per_row = at_least_one(overhead.units_per_row);
  overhead.origin_col = static_cast<int16_t>(kMapCentreCol - (span_y / overhead.units_per_col) / 2);
  overhead.origin_row = static_cast<int16_t>(kMapCentreRow - (span_x / overhead.units_per_row) / 2);
}

Point16 to_overhead(int16_t x, int16_t y) {
  const auto col = static_cast<int16_t>(
      static_cast<int16_t>(y - hole.min_y) / overhead.units_per_col + overhead.origin_col);
  const auto row = static_cast<int16_t>(
      static_cast<int16_t>(x - hole.min_x) / overhead.units_per_row + overhead.origin_row);
  return {col, row};
}

// Undoes to_overhead only to the map cell: at 6 units per column, a y 100 past the minimum lands
// 16 columns from the origin and comes back as 96.
Point16 from_overhead(int16_t col, int16_t row) {
  const auto x = static_cast<int16_t>(
      static_cast<int16_t>(row - overhead.origin_row) * overhead.units_per_row + hole.min_x);
  const auto y = static_cast<int16_t>(
      static_cast<int16_t>(col - overhead.origin_col) * overhead.units_per_col + hole.min_y);
  return {x, y};
}

// Before the first hole the divisors must already be safe.
void reset_overhead() { overhead = OverheadTransform{1, 1, 0, 0}; }

// Convex polygon filling.
#pragma once

#include <cstdint>

#include "state/point.h"

// Corners of the largest shape a hole file can hold.
inline constexpr int kShapeCorners = 192;
// Each clipping pass can at most double an outline, so three passes of the
// largest shape fit; buffers of this size never overflow and never drop a
// corner of a shape the loader accepts.
inline constexpr int kPolygonCorners = 8 * kShapeCorners;

// Walks down both sides from the top corner; the corners must follow the top
// corner down the left side. Fewer than 3 or more than kPolygonCorners
// corners draw nothing.
void fill_polygon(const Point16* corners, int16_t n, uint8_t fill);

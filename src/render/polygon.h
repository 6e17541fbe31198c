// Convex polygon filling and clipping to the play view.
#pragma once

#include <cstdint>

#include "core/point.h"

inline constexpr int kPolygonCorners = 200;

void fill_polygon(const Point16* corners, int16_t n, uint8_t fill);
// in is working space and is overwritten.
int16_t clip_to_view(Point16* in, int16_t n, Point16* out);

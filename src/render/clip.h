// Clipping outlines to the play view.
#pragma once

#include <cstdint>

#include "state/point.h"

// Cuts a view-space outline to depth >= 0 and the view's side edges. Both
// arrays need kPolygonCorners entries; in is working space and is overwritten.
int16_t clip_to_view(Point16* in, int16_t n, Point16* out);

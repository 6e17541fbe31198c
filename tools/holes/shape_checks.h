// Geometry of a stored shape, for the course tool's warnings.
#pragma once

#include "course/hole_data.h"

struct ShapeFindings {
  bool convex;
  bool wound_wrong_way;  // turns the negative way in (x, y)
};

ShapeFindings examine_shape(const ShapeEntry* corners, int count);

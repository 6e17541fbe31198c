// Geometry of a stored shape, for the course tools' warnings.
#pragma once

#include "course/hole_data.h"

struct ShapeFindings {
  bool convex;
  bool wound_wrong_way;  // turns the negative way in (x, y)
  int bent_corner;       // the first corner turning against the shape, -1 for none
};

ShapeFindings examine_shape(const ShapeEntry* corners, int count);

// Whether (x, y) lies inside the shape's outline or on its edge, whatever its
// winding (crossings of a ray, so a shape that is not convex counts too).
bool shape_covers(const ShapeEntry* corners, int count, int x, int y);

// A hole built in memory, as the loader would leave it, for the renderer.
#pragma once

#include <algorithm>
#include <vector>

#include "course/hole_data.h"
#include "render/overhead.h"

// Appends a shape, storing its corners turning the positive way in (x, y).
inline void add_shape(uint8_t fill, std::vector<Point16> corners) {
  const Point16 p0 = corners[0], p1 = corners[1], p2 = corners[2];
  const long cross = long{p1.x - p0.x} * (p2.y - p0.y) - long{p1.y - p0.y} * (p2.x - p0.x);
  if (cross < 0) std::reverse(corners.begin(), corners.end());
  hole.shape_table[hole.shape_entries++] = {static_cast<int16_t>(corners.size()), fill};
  for (Point16 c : corners) hole.shape_table[hole.shape_entries++] = {c.x, c.y};
  ++hole.shape_count;
}

inline void add_box(uint8_t fill, int16_t x0, int16_t y0, int16_t x1, int16_t y1) {
  add_shape(fill, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

inline void add_tree(int16_t x, int16_t y) { hole.trees[hole.tree_count++] = {x, y}; }

// Bounding box of everything, then the overhead fit, as a load leaves it.
inline void finish_hole() {
  std::vector<Point16> points{{hole.tee_x, hole.tee_y}, {hole.pin_x, hole.pin_y}};
  for (int i = 0; i < hole.tree_count; ++i) points.push_back(hole.trees[i]);
  for (int i = 0; i < hole.shape_entries;) {
    const int n = hole.shape_table[i].a;
    for (int k = 1; k <= n; ++k)
      points.push_back({hole.shape_table[i + k].a, hole.shape_table[i + k].b});
    i += n + 1;
  }
  hole.min_x = hole.max_x = points[0].x;
  hole.min_y = hole.max_y = points[0].y;
  for (Point16 p : points) {
    hole.min_x = std::min(hole.min_x, p.x);
    hole.max_x = std::max(hole.max_x, p.x);
    hole.min_y = std::min(hole.min_y, p.y);
    hole.max_y = std::max(hole.max_y, p.y);
  }
  hole.bounds_empty = 0;
  fit_overhead();
}

/*
 * Judges a shape's outline with whole-number geometry and tests whether a point lies in it.
 * examine_shape first drops repeated corners, then combines the turn at each corner, the signed
 * area and the direction changes along both axes. Coordinates are widened to 64 bits before they
 * are multiplied.
 */
#include "shape_checks.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

struct Corner {
  int64_t x, y;
  int index;  // in the stored shape
};

int sign(int64_t v) { return (v > 0) - (v < 0); }

// Sign changes of one coordinate's steps around the shape; a convex outline
// changes direction twice along each axis at most.
int direction_changes(const std::vector<Corner>& c, bool along_x) {
  int changes = 0, last = 0;
  // The first pass only settles the last direction, so the second also counts a change across the
  // seam between the last corner and the first. A square's x steps run +, 0, -, 0 and give 2.
  for (size_t pass = 0; pass < 2 * c.size(); ++pass) {
    const Corner a = c[pass % c.size()], b = c[(pass + 1) % c.size()];
    const int s = sign(along_x ? b.x - a.x : b.y - a.y);
    if (s == 0) continue;
    if (last != 0 && s != last && pass >= c.size()) ++changes;
    last = s;
  }
  return changes;
}

}  // namespace

ShapeFindings examine_shape(const ShapeEntry* corners, int count) {
  std::vector<Corner> c;
  for (int i = 0; i < count; ++i) {
    const Corner next{corners[i].a, corners[i].b, i};
    // A repeated corner would make an edge of no length, whose turn is 0 and hides the real bend
    // there. The first of a run keeps its index.
    if (c.empty() || next.x != c.back().x || next.y != c.back().y) c.push_back(next);
  }
  while (c.size() > 1 && c.front().x == c.back().x && c.front().y == c.back().y) c.pop_back();
  if (c.size() < 3) return {true, false, -1};

  std::vector<int> turns(c.size());
  int64_t twice_area = 0;
  bool left = false, right = false;
  for (size_t i = 0; i < c.size(); ++i) {
    const Corner a = c[i], b = c[(i + 1) % c.size()], d = c[(i + 2) % c.size()];
    // Cross product of the edges into and out of corner i + 1: (0,0), (4,0), (4,4) gives 4*4 - 0*0
    // = 16, a positive turn.
    turns[(i + 1) % c.size()] = sign((b.x - a.x) * (d.y - b.y) - (b.y - a.y) * (d.x - b.x));
    left |= turns[(i + 1) % c.size()] > 0;
    right |= turns[(i + 1) % c.size()] < 0;
    twice_area += a.x * b.y - b.x * a.y;
  }
  const bool convex =
      !(left && right) && direction_changes(c, true) <= 2 && direction_changes(c, false) <= 2;
  // The corner at fault turns against the way the shape goes round as a whole.
  int bent = -1;
  const int overall = sign(twice_area);
  for (size_t i = 0; i < c.size() && bent < 0 && left && right; ++i) {
    if (turns[i] == -overall) bent = c[i].index;
  }
  return {convex, twice_area < 0, bent};
}

bool shape_covers(const ShapeEntry* corners, int count, int x, int y) {
  bool inside = false;
  for (int i = 0, j = count - 1; i < count; j = i++) {
    const int64_t xi = corners[i].a, yi = corners[i].b, xj = corners[j].a, yj = corners[j].b;
    // On an edge counts as covered.
    const int64_t cross = (xj - xi) * (y - yi) - (yj - yi) * (x - xi);
    if (cross == 0 && x >= std::min(xi, xj) && x <= std::max(xi, xj) && y >= std::min(yi, yj) &&
        y <= std::max(yi, yj))
      return true;
    // Comparing with > on both ends counts a corner shared by two edges once, and skips level
    // edges, which would divide by zero. From (1,2) in a square from 0 to 4 only the edge at x = 4
    // is crossed, so the point is inside.
    if ((yi > y) != (yj > y) && x < xi + (xj - xi) * (y - yi) / static_cast<double>(yj - yi))
      inside = !inside;
  }
  return inside;
}

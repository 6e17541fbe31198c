/*
 * Decides whether a stored outline is convex and which way it is wound. Repeated corners are
 * dropped first, then one walk gathers the turn at each corner and twice the signed area.
 */
#include "shape_checks.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

struct Corner {
  int64_t x, y;
};

int sign(int64_t v) { return (v > 0) - (v < 0); }

// Sign changes of one coordinate's steps around the shape; a convex outline
// changes direction twice along each axis at most.
int direction_changes(const std::vector<Corner>& c, bool along_x) {
  int changes = 0, last = 0;
  // Going round twice lets the first pass find the starting direction, so that a change across the
  // seam is counted in the second.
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
    const Corner next{corners[i].a, corners[i].b};
    if (c.empty() || next.x != c.back().x || next.y != c.back().y) c.push_back(next);
  }
  while (c.size() > 1 && c.front().x == c.back().x && c.front().y == c.back().y) c.pop_back();
  // A point or a single line has no turns to judge and passes as convex.
  if (c.size() < 3) return {true, false};

  bool left = false, right = false;
  int64_t twice_area = 0;
  for (size_t i = 0; i < c.size(); ++i) {
    const Corner a = c[i], b = c[(i + 1) % c.size()], d = c[(i + 2) % c.size()];
    // Positive and negative turns in one outline mean a dent. Turns of one sign are not enough,
    // since a five-pointed star has them too; direction_changes rules that out.
    const int turn = sign((b.x - a.x) * (d.y - b.y) - (b.y - a.y) * (d.x - b.x));
    left |= turn > 0;
    right |= turn < 0;
    twice_area += a.x * b.y - b.x * a.y;
  }
  const bool convex =
      !(left && right) && direction_changes(c, true) <= 2 && direction_changes(c, false) <= 2;
  return {convex, twice_area < 0};
}

/*
 * Cuts an outline, with x as lateral position and y as depth, to the visible wedge in three
 * passes: the near plane, the left edge, then the right edge. Each pass walks the corners in
 * order, pairs each with the one before it, keeps those inside and adds a crossing point where an
 * edge changes sides. The passes swap the two buffers between them, which is why the input is
 * overwritten.
 */
#include "render/clip.h"

#include "render/polygon.h"
#include "render/view.h"

namespace {

// Appends up to the buffer's size; an outline from the loader never reaches it.
void append(Point16* out, int16_t& count, Point16 p) {
  if (count < kPolygonCorners) out[count++] = p;
}

float float_ratio(int16_t num, int16_t den) {
  return static_cast<float>(static_cast<double>(num) / static_cast<double>(den));
}

Point16 near_crossing(Point16 cur, Point16 prev) {
  // Lateral change per unit of depth. From (30, 5) to (10, -5) it is 20 / 10 = 2, so the crossing
  // lies at 10 + 5 * 2 = 20. Both callers pass depths of opposite sign, so the divisor is not
  // zero.
  const float k =
      float_ratio(static_cast<int16_t>(prev.x - cur.x), static_cast<int16_t>(prev.y - cur.y));
  return {static_cast<int16_t>(cur.x - trunc16(cur.y * static_cast<double>(k))), 0};
}

int16_t clip_near(const Point16* in, int16_t n, Point16* out) {
  int16_t m = 0;
  for (int16_t i = 0; i < n; ++i) {
    const Point16 cur = in[i];
    const Point16 prev = in[i == 0 ? n - 1 : i - 1];
    if (cur.y < 0) {
      if (prev.y > 0) append(out, m, near_crossing(cur, prev));
    } else {
      // A corner at depth 0 is its own crossing; adding one as well would duplicate it.
      if (prev.y < 0 && cur.y != 0) append(out, m, near_crossing(cur, prev));
      append(out, m, cur);
    }
  }
  return m;
}

// One side of the view: the left edge (sign -1) or the right edge (sign +1),
// where sign * lateral = (depth + 500) / frustum_slope.
struct Side {
  int sign;
  bool outside(Point16 v) const {
    const double slope = view.frustum_slope;
    const int16_t limit = trunc16(static_cast<int16_t>(v.y + kEyeDistance) / slope);
    return sign < 0 ? v.x < -limit : v.x > limit;
  }
  Point16 crossing(Point16 cur, Point16 prev) const {
    const double slope = view.frustum_slope;
    double u = cur.x;
    // An edge of constant x has no finite slope g, and it meets the side at that same x.
    if (prev.x != cur.x) {
      const double g =
          float_ratio(static_cast<int16_t>(prev.y - cur.y), static_cast<int16_t>(prev.x - cur.x));
      // Solves for the x where the edge's line, depth = cur.y + g * (x - cur.x), meets the side's
      // line.
      const double cut = sign < 0 ? (cur.x * g - cur.y - kEyeDistance) / (slope + g)
                                  : (cur.y + kEyeDistance - g * cur.x) / (slope - g);
      u = static_cast<float>(cut);
    }
    // Depth is taken from the side's line, not the edge's, so the new corner lies on the side
    // apart from truncation.
    const int16_t depth = static_cast<int16_t>(sign * trunc16(slope * u) - kEyeDistance);
    return {trunc16(u), depth};
  }
};

int16_t clip_side(const Point16* in, int16_t n, Point16* out, Side side) {
  int16_t m = 0;
  if (n == 0) return 0;
  // Starts from the last corner, because the first edge tested is the one closing the outline.
  bool was_outside = side.outside(in[n - 1]);
  for (int16_t i = 0; i < n; ++i) {
    const Point16 cur = in[i];
    const Point16 prev = in[i == 0 ? n - 1 : i - 1];
    if (side.outside(cur)) {
      if (!was_outside) append(out, m, side.crossing(cur, prev));
      was_outside = true;
    } else {
      if (was_outside) append(out, m, side.crossing(cur, prev));
      append(out, m, cur);
      was_outside = false;
    }
  }
  return m;
}

}  // namespace

int16_t clip_to_view(Point16* in, int16_t n, Point16* out) {
  if (n <= 0) return 0;
  if (n > kPolygonCorners) n = kPolygonCorners;
  const int16_t m = clip_near(in, n, out);
  const int16_t q = clip_side(out, m, in, Side{-1});
  return clip_side(in, q, out, Side{+1});
}

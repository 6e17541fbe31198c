/*
 * Fills a convex polygon one scanline at a time. The corners are copied so that the top one comes
 * first; l then walks forward down the left side and r backward down the right, and a span is
 * drawn between the two edges on each row until the walks meet. Edge positions are fixed-point
 * offsets from each edge's upper corner, so no floating point is needed.
 */
#include "render/polygon.h"

#include <algorithm>

#include "platform/spans.h"

namespace {

// Narrow edges keep 8 fraction bits; wider ones 5 so that dx << shift stays
// inside 16 bits.
constexpr int16_t kNarrowEdge = 100;
// A dx of 100 becomes 25600, which fits; from 128 on, the shift would pass 32767.
constexpr int kFineShift = 8;
constexpr int kCoarseShift = 5;

struct EdgeWalk {
  int16_t shift = 0;
  int16_t step = 0;
  int16_t acc = 0;
};

EdgeWalk start_edge(Point16 from, Point16 to) {
  const int16_t dx = static_cast<int16_t>(to.x - from.x);
  const int16_t dy = static_cast<int16_t>(to.y - from.y);
  EdgeWalk e;
  e.shift = (dx >= -kNarrowEdge && dx <= kNarrowEdge) ? kFineShift : kCoarseShift;
  // Flat edges are skipped before this, so dy is not zero. For dx = 10 and dy = 4 the step is 2560
  // / 4 = 640, and the rows lie 2, 5, 7 and 10 pixels from the start.
  e.step = static_cast<int16_t>(static_cast<int16_t>(dx << e.shift) / dy);
  return e;
}

int16_t advance(EdgeWalk& e, int16_t origin_x) {
  e.acc = static_cast<int16_t>(e.acc + e.step);
  return static_cast<int16_t>(origin_x + (e.acc >> e.shift));
}

}  // namespace

void fill_polygon(const Point16* v, int16_t n, uint8_t fill) {
  if (n < 3 || n > kPolygonCorners) return;
  int top = 0;
  for (int i = 1; i < n; ++i) {
    // On a tie the rightmost corner wins, so the rest of a flat top belongs to the left walk.
    if (v[i].y < v[top].y || (v[i].y == v[top].y && v[i].x > v[top].x)) top = i;
  }
  Point16 w[kPolygonCorners + 1];
  for (int k = 0; k < n; ++k) w[k] = v[(top + k) % n];
  // The top corner is repeated at the end, so that w[r + 1] exists for the first right edge.
  w[n] = w[0];

  int l = 1;
  int r = n - 1;
  while (w[l - 1].y == w[l].y) {
    w[l].x = std::min(w[l].x, w[l - 1].x);
    if (++l >= n - 1) break;
  }
  // The outline is a single row. The main loop passes over flat edges and would draw nothing.
  if (l == n - 1 && w[n].y == w[l].y) {
    fill_span(w[0].y, w[1].x, w[0].x, fill);
    return;
  }

  bool new_left = true;
  bool new_right = true;
  bool first = true;
  // Scanline counts are full ints: an edge taller than 32767 scanlines would
  // wrap a 16-bit count and never reach its lower end.
  int cnt_l = 1;
  int cnt_r = 1;
  EdgeWalk left, right;
  while (l <= r) {
    while (w[l - 1].y == w[l].y && l <= r) {
      // Carries the outermost x along a flat stretch, so the next edge starts from its far end.
      w[l].x = std::min(w[l].x, w[l - 1].x);
      ++l;
    }
    while (w[r + 1].y == w[r].y && l <= r) {
      w[r].x = std::max(w[r].x, w[r + 1].x);
      --r;
    }
    if (l > r) break;
    if (new_left) {
      left = start_edge(w[l - 1], w[l]);
      new_left = false;
    }
    if (new_right) {
      right = start_edge(w[r + 1], w[r]);
      new_right = false;
    }
    if (first) {
      // The loop below starts one row under the edges' upper ends, so the top row is drawn here.
      fill_span(w[l - 1].y, w[l - 1].x, w[r + 1].x, fill);
      first = false;
    }
    // Runs to the nearer of the two lower ends. With edges 4 and 6 rows tall, k = min(3, 5) = 3
    // and four rows are drawn.
    const int k = std::min(w[l].y - w[l - 1].y - cnt_l, w[r].y - w[r + 1].y - cnt_r);
    for (int i = 0; i <= k; ++i) {
      const int16_t xl = advance(left, w[l - 1].x);
      const int16_t xr = advance(right, w[r + 1].x);
      fill_span(static_cast<int16_t>(w[l - 1].y + cnt_l), xl, xr, fill);
      ++cnt_l;
      ++cnt_r;
    }
    // Only the finished side moves on; the other keeps its count and accumulator. The count
    // restarts at 1 because the shared corner's row is already drawn.
    if (w[l - 1].y + cnt_l > w[l].y) {
      cnt_l = 1;
      new_left = true;
      ++l;
    }
    if (w[r + 1].y + cnt_r > w[r].y) {
      cnt_r = 1;
      new_right = true;
      --r;
    }
  }
}

// The perspective transform of the play view.
#pragma once

#include <cstdint>

#include "platform/spans.h"
#include "state/point.h"

struct ViewState {
  int16_t near_limit;
  float frustum_slope;
  float view_scale;  // of the point projected last
};

extern ViewState view;

struct RaisedPoint {
  int16_t sx, sy, ground_sy;
};

struct ScreenFigure {  // a tree's base and size, or a pin's foot and height
  int16_t sx, sy, size;
};

// Where the ball stands in the play view.
inline constexpr int16_t kBallDepth = 120;
// The projection centre lies this far behind the camera point.
inline constexpr int16_t kEyeDistance = 500;
// The 3-D scene: right of the side panel, below the top line.
inline constexpr ClipBox kPlayViewClip{32, 320, 18, 199};

void set_view_window();
Point16 to_view(int16_t x, int16_t y);  // -> (lateral, depth)
Point16 project_ground(int16_t lateral, int16_t depth);
RaisedPoint project_raised(int16_t lateral, int16_t depth, int16_t height);
// Leaves sx, sy untouched when the tree is nearer than the ball (size 0).
void project_tree(int16_t lateral, int16_t depth, ScreenFigure& out);
ScreenFigure project_pin(int16_t lateral, int16_t depth);

// Double to a 16-bit integer as the game's arithmetic does it: cut toward
// zero to a long, keep the low 16 bits. Values beyond a long (and NaN, from a
// degenerate crossing, gives 0) saturate instead of being undefined. Inline:
// the projections call it for every corner.
inline int16_t trunc16(double v) {
  constexpr double kLongMin = -2147483648.0;
  constexpr double kLongMax = 2147483647.0;
  int32_t whole = 0;
  if (v >= kLongMin && v <= kLongMax) {
    whole = static_cast<int32_t>(v);
  } else if (v < kLongMin) {
    whole = INT32_MIN;
  } else if (v > kLongMax) {
    whole = INT32_MAX;
  }
  return static_cast<int16_t>(whole);
}

void reset_view();

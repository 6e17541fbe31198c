// The perspective transform of the play view.
#pragma once

#include <cstdint>

#include "core/point.h"

struct ViewState {
  int16_t near_limit;
  float frustum_slope;
  float view_scale;
};

extern ViewState view;

struct RaisedPoint {
  int16_t sx, sy, ground_sy;
};

struct ScreenFigure {  // a tree's base and size, or a pin's foot and height
  int16_t sx, sy, size;
};

void set_view_window();
Point16 to_view(int16_t x, int16_t y);  // -> (lateral, depth)
Point16 project_ground(int16_t lateral, int16_t depth);
RaisedPoint project_raised(int16_t lateral, int16_t depth, int16_t height);
// Leaves sx, sy untouched when the tree is nearer than the ball (size 0).
void project_tree(int16_t lateral, int16_t depth, ScreenFigure& out);
ScreenFigure project_pin(int16_t lateral, int16_t depth);

void reset_view();

// The state of one shot in the play view's axes, as move_ball runs it
// through flight and roll. The speeds and positions are floats stored after every
// statement, with the arithmetic inside a statement in double: the ball's
// path depends on that narrowing.
#pragma once

#include <cstdint>

#include "state/point.h"

inline constexpr int16_t kPutter = 10;

struct Shot {
  float x, y;    // lateral and depth of the ball
  float vx, vy;  // speeds per step
  float ax;      // lateral acceleration per step: cross wind and slice
  float w;       // aim drift per step, in flight and roll
  double v;      // launch speed
  float tf;      // flight length in steps
  int16_t n;     // tf truncated
  float g, u;    // gravity and launch speed in step units
};

// The world point under the ball.
Point16 world_point(const Shot& shot);

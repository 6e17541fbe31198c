// The state of one shot in the play view's axes, and the stages move_ball
// runs it through. The speeds and positions are floats stored after every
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

// Sounds the hit and launches the ball; false for a swing that missed it.
bool launch_shot(Shot& shot, double power, double accuracy, int16_t club);
void fly_ball(Shot& shot);
void roll_ball(Shot& shot, int16_t club);
// Where the ball rests: in the cup, where it stopped, or back on dry land.
void settle_shot();

// The visible trees the ball reaches at a ground row: each is met once, from
// the nearest to the farthest. Strikes change the speeds.
bool next_tree_reached(int16_t ground_row);
bool next_trunk_covers(int16_t sx);
void strike_tree_in_flight(Shot& shot);
void strike_tree_in_roll(Shot& shot);

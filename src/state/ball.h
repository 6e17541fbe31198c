// The ball between shots: where the last shot ended, and the screen saved
// under its sprite.
#pragma once

#include <cstdint>

#include "state/point.h"

struct BallState {
  Point16 shot_end_point;  // the world point under the ball; where the last shot ended
  Point16 last_dry;        // last point of the shot neither on mask water nor on water colour
  int16_t tree_cursor;     // next visible tree the ball has not yet passed
  uint8_t ball_save[20];  // screen under the sprite: per scanline pair, 2 even-bank then 2 odd-bank
                          // bytes
  uint16_t ball_save_offset;
};

extern BallState ball;

// Lie codes that matter to the ball: the colour pair of water and of sand.
inline constexpr uint8_t kWaterLie = 0x05;
inline constexpr uint8_t kSandLie = 0x0F;

void reset_ball();

// One shot from the hit to the ball at rest, and the ball sprite.
#pragma once

#include <cstdint>

#include "core/point.h"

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

// Plays out one swing: the hit, the flight, the roll and where the ball rests.
void move_ball(double power, double accuracy, int16_t club);

// The sprite: an 8 x 10 pixel block saved under the ball and restored.
void save_under_ball(int16_t sx, int16_t sy);
void erase_ball();
void draw_ball(int16_t sx, int16_t sy, int16_t size);
void draw_splash(int16_t sx, int16_t sy);
// One animation step each: two retraces, the ball drawn only inside the view.
void show_flying_ball(int16_t sx, int16_t sy, int16_t size);
void show_rolling_ball(int16_t sx, int16_t sy, int16_t size);
// The colours of the pixel pair holding (sx, sy), as lie_code.
uint8_t read_lie(int16_t sx, int16_t sy);

void reset_ball();

// The ball sprite: an 8 x 10 pixel block saved under the ball and restored.
#pragma once

#include <cstdint>

void save_under_ball(int16_t sx, int16_t sy);
void erase_ball();
void draw_ball(int16_t sx, int16_t sy, int16_t size);
void draw_splash(int16_t sx, int16_t sy);
// A step of the ball's animation takes two retraces. The first half waits
// for a retrace and erases the ball, so the screen under it can be read; the
// second draws the ball, or its splash, only inside the view and waits for
// the second retrace.
void start_ball_step();
void finish_ball_step(int16_t sx, int16_t sy, int16_t size, bool splash);
// Both halves at once, for a ball in the air.
void show_flying_ball(int16_t sx, int16_t sy, int16_t size);
// The colours of the pixel pair holding (sx, sy), as lie_code.
uint8_t read_lie(int16_t sx, int16_t sy);

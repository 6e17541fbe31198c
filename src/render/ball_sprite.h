// The ball sprite: an 8 x 10 pixel block saved under the ball and restored.
#pragma once

#include <cstdint>

void save_under_ball(int16_t sx, int16_t sy);
void erase_ball();
void draw_ball(int16_t sx, int16_t sy, int16_t size);
void draw_splash(int16_t sx, int16_t sy);
// One animation step each: two retraces, the ball drawn only inside the view.
void show_flying_ball(int16_t sx, int16_t sy, int16_t size);
void show_rolling_ball(int16_t sx, int16_t sy, int16_t size);
// The colours of the pixel pair holding (sx, sy), as lie_code.
uint8_t read_lie(int16_t sx, int16_t sy);

// One shot from the hit to the ball at rest, and the ball sprite.
#pragma once

#include <cstdint>

#include "core/point.h"

struct BallState {
  Point16 shot_end_point;
  Point16 last_dry;
  int16_t tree_cursor;
  uint8_t ball_save[20];
  uint16_t ball_save_offset;
};

extern BallState ball;

void move_ball(double power, double accuracy, int16_t club);
void save_under_ball(int16_t sx, int16_t sy);
void erase_ball();
void draw_ball(int16_t sx, int16_t sy, int16_t size);
void show_flying_ball(int16_t sx, int16_t sy, int16_t size);
uint8_t read_lie(int16_t sx, int16_t sy);

void reset_ball();

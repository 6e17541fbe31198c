// Aiming: the view direction, coarse turns and the fine aim marker.
#pragma once

#include <cstdint>

void compute_aim();
void turn_aim(int16_t k);
void aim_left();
void aim_right();
void draw_aim_marker();
void erase_aim_marker();
void move_aim_marker();

void reset_aim();

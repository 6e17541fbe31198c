// The ball meeting the trees of the view.
#pragma once

#include <cstdint>

#include "physics/shot.h"

// The visible trees the ball reaches at a ground row: each is met once, from
// the nearest to the farthest. Strikes change the speeds.
bool next_tree_reached(int16_t ground_row);
bool next_trunk_covers(int16_t sx);
void strike_tree_in_flight(Shot& shot);
void strike_tree_in_roll(Shot& shot);

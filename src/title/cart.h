// The golf cart of the opening scene, with its driver, clubs and bag.
#pragma once

#include <cstdint>

inline constexpr int kWheelPositions = 20;

// Draws the cart into draw_target at window offset o; figure x maps to
// x + o, or to o - x when mirrored. The wheel index (0 and up; 19 and above
// are the last position) picks the turning pixel on the front hub.
void draw_cart(int16_t wheel_index, bool mirrored, int16_t o);

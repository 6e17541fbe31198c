// The distance to the aim point on the bottom line, in yards or on the green in feet.
#pragma once

void update_distance();
void draw_distance();

void reset_distance();

// The inset that shows how the green slopes along the line of play.
#pragma once

void draw_green_slope();

// The scorecard strip at the top of the play screen.
#pragma once

#include <cstdint>

void draw_scorecard();
void draw_score_row(int16_t x0, int16_t y0, int16_t player);

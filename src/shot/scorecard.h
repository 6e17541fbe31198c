// The scorecard strip at the top of the play screen.
#pragma once

#include <cstdint>

#include "state/game_state.h"

void draw_scorecard();
void draw_score_row(int16_t x0, int16_t y0, int16_t player);

// The glyph of a hole's number (1 to 18), and of a hole's strokes (10 and
// more as "10").
uint8_t hole_number_glyph(int number);
uint8_t stroke_glyph(int16_t strokes);
// The hole in progress, kept inside the card whatever current_hole holds.
int hole_in_progress();
// The player's total with the strokes of the hole in progress.
int16_t running_total(const PlayerRecord& p);
// A total in three digit cells from x, zero leading digits left out.
void draw_total(int x, int y, int16_t total, int ink, int paper);

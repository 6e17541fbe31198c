// Placeholder until shot play lands: every turn gives up the game.
#include "core/game_state.h"
#include "core/scorecard.h"
#include "shot/aim.h"
#include "shot/turn.h"

void compute_aim() {}
void turn_aim(int16_t) {}
void aim_left() {}
void aim_right() {}
void draw_aim_marker() {}
void erase_aim_marker() {}
void move_aim_marker() {}
void reset_aim() {}
void show_turn_display() {}
void take_turn() { game.quit = 1; }
void show_help() {}
void draw_panel() {}
void draw_scorecard() {}
void draw_score_row(int16_t, int16_t, int16_t) {}

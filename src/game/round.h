// The program's entry routine: title, setup, 18 holes, leader board, exit.
#pragma once

void run_game();
void choose_next_player();
// Closes the current player's hole when it was holed or reached the limit.
void close_hole_when_due();

// Every module's state back to the values of a fresh program.
void reset_all_state();

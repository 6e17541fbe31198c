// The program's entry routine: title, setup, 18 holes, leader board, exit.
#pragma once

void run_game();
void choose_next_player();

// Every module's state back to the values of a fresh program.
void reset_all_state();

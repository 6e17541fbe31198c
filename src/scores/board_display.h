// The leader board screen.
#pragma once

#include "scores/board.h"

// Shows the board in the menu palette and waits for a key.
void show_leader_board(const LeaderBoard& board);

// The leader board and its score file.
#pragma once

enum class LeaderBoardMode { EndOfRound, ShowOnly };

// Reads the score file; at the end of a round enters every player's result
// and writes it back. Shows the board unless there is none to show.
void update_leader_board(LeaderBoardMode mode);

// The leader board and its score file.
#pragma once

enum class LeaderBoardMode { EndOfRound, ShowOnly };

void update_leader_board(const char* file_name, LeaderBoardMode mode);

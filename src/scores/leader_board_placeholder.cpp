// Placeholder until the leader board lands.
#include "scores/leader_board.h"

void update_leader_board(const char*, LeaderBoardMode) {}

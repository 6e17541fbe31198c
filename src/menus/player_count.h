// The player-count prompt.
#pragma once

// Asks for 1 to 10 players; this edition then plays one.
void run_player_count_prompt();

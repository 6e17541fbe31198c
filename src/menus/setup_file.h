// "SETUP.LK": each player's name and level, one line per player.
#pragma once

#include <cstdint>
#include <string>

// Fills the names and levels of the first count players from the file; a
// player without a complete record gets the default name and level 0.
void read_player_setups(int16_t count);

// The file's text for the first count players.
std::string player_setups_text(int16_t count);
// Replaces the file; a failed write keeps the old one and is not reported.
void save_player_setups(int16_t count);

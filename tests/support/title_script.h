// Replay script lines that take the program from start-up through the
// opening scene and the notices to the main menu and choose "start game".
// Scripts that test later screens begin with these lines.
#pragma once

#include <string>

inline std::string title_to_game_script() { return ""; }

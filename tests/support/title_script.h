// Replay script lines that take the program from start-up through the
// opening scene and the two notices to the main menu, and on into the game.
// Scripts that test later screens begin with these lines.
#pragma once

#include <string>

// Ends with the main menu waiting for its key.
inline std::string title_to_menu_script() {
  return "idle\nkey space\nidle\nkey space\nidle\nkey space\nidle\n";
}

// Chooses "start game" on the main menu.
inline std::string title_to_game_script() { return title_to_menu_script() + "key 3\n"; }

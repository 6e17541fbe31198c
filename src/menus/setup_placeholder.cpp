// Placeholder until the setup menus land: one player on POMPANO.
#include <cstring>

#include "core/game_state.h"
#include "menus/setup_menus.h"

void run_setup_menus() {
  game.player_count = 1;
  std::strcpy(players[0].name, "player1");
  std::strcpy(game.current_hole_file, "POMPANO.1");
  game.SoundOptions = 7;
}

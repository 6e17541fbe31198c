// SETUP.LK as the setup reads it, for a full table of players: every name
// ends inside its field and every level is one the game can play.
#include <cstdlib>
#include <cstring>

#include "fuzz_files.h"
#include "game/round.h"
#include "menus/level.h"
#include "menus/setup_file.h"
#include "state/game_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  enter_scratch_directory();
  put_game_file("SETUP.LK", data, size);
  reset_all_state();
  read_player_setups(kMaxPlayers);
  for (const PlayerRecord& player : players) {
    if (std::memchr(player.name, '\0', sizeof player.name) == nullptr) std::abort();
    if (!level_valid(player.level)) std::abort();
  }
  return 0;
}

// SAVED.LK as the main menu's restart reads it.
#include <cstdlib>
#include <cstring>

#include "fuzz_files.h"
#include "game/round.h"
#include "platform/machine.h"
#include "state/saved_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  enter_scratch_directory();
  put_game_file("SAVED.LK", data, size);
  reset_all_state();
  SavedGame saved;
  // A file the reader turns down is a good outcome; the ranges below are demanded only of a read
  // reported as successful.
  if (read_saved_game(saved) != SaveRead::Read) return 0;
  const GameState& g = saved.game;
  if (g.player_count < 1 || g.player_count > kMaxPlayers) std::abort();
  // Measured against the saved player_count, not kMaxPlayers: with two players only 0 and 1 pass.
  if (g.current_player < 0 || g.current_player >= g.player_count) std::abort();
  if (g.current_hole < 0 || g.current_hole >= kHoles) std::abort();
  if (!std::memchr(g.current_hole_file, '\0', sizeof g.current_hole_file)) std::abort();
  if (saved.polls_into_frame < 0 || saved.polls_into_frame >= kPollsPerFrame) std::abort();
  return 0;
}

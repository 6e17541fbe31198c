// A round saved in the middle of play and restarted later: "SAVED.LK", one
// slot, holding the game as it stood when the turn began.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "state/game_files.h"
#include "state/game_state.h"
#include "state/point.h"

// Everything the rest of a round depends on. The hole itself is read again
// from its file, and the scene is drawn again from these.
struct SavedGame {
  GameState game;
  PlayerRecord players[kMaxPlayers];
  Point16 shot_end_point;
  Point16 last_dry;
  uint16_t holing_tune;  // which holing tune plays next
  // How far into its frame the turn began (polls_into_frame): the turn's
  // first key wait steps the generator once a poll, so the retraces keys
  // are timed by fall where they did.
  int16_t polls_into_frame;
};

// The game at the start of the present turn, kept for the save key.
void keep_turn(const SavedGame& turn);
// Writes the kept turn to SAVED.LK, replacing the file safely; false when
// there is no turn kept or the write failed.
bool save_kept_turn();

enum class SaveRead : uint8_t { Read, Missing, Damaged };
// Reads SAVED.LK. A file that is not exactly as the game writes it (a byte
// changed, cut short, another build's layout, a value no round can hold) is
// Damaged, and saved is left alone.
SaveRead read_saved_game(SavedGame& saved);
// The file's text for a saved game, and the game a text holds.
std::string saved_game_text(const SavedGame& saved);
SaveRead saved_game_from_text(std::string_view text, SavedGame& saved);

// The saved game chosen on the main menu, until the round driver takes it.
void choose_restart(const SavedGame& saved);
// nullptr when the round is a new one.
const SavedGame* chosen_restart();
void forget_restart();

void reset_saved_game();

// SAVED.LK reads back only as the game wrote it, and only with values a
// round can hold: a file whose check was made to match still never puts an
// index outside a table.
#include "state/saved_game.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

SavedGame playable_game() {
  SavedGame saved;
  // Clears any padding too, since the round trip is compared with memcmp over the whole struct.
  std::memset(&saved, 0, sizeof saved);
  // Player, hole and club sit at the highest values accepted: the refused cases below use 3, 18
  // and 11, each one higher.
  saved.game.player_count = 3;
  saved.game.current_player = 2;
  saved.game.current_hole = 17;
  saved.game.club = 10;
  std::strcpy(saved.game.current_hole_file, "MAUI.18");
  std::strcpy(saved.players[2].name, "cid");
  saved.game.random_state = 1234;
  return saved;
}

TEST(SavedGame, ReadsBackWhatItWrote) {
  const SavedGame saved = playable_game();
  SavedGame read;
  std::memset(&read, 0, sizeof read);
  ASSERT_EQ(saved_game_from_text(saved_game_text(saved), read), SaveRead::Read);
  EXPECT_EQ(std::memcmp(&read, &saved, sizeof saved), 0);
}

TEST(SavedGame, RefusesTextNotAsWrittenAndValuesNoRoundHolds) {
  const std::string good = saved_game_text(playable_game());
  // In turn: the last character cut off, a newline too many, only the first 40 characters, nothing
  // at all, and another number in the heading. Index 22 is where that number stands, so the search
  // finds the space after it and keeps the rest.
  for (const std::string& text :
       {good.substr(0, good.size() - 1), good + "\n", good.substr(0, 40), std::string(),
        "divotcraft saved game 1" + good.substr(good.find(' ', 22))}) {
    SavedGame read = playable_game();
    EXPECT_EQ(saved_game_from_text(text, read), SaveRead::Damaged) << text.substr(0, 60);
  }
  // Each entry spoils one field of a playable game. The two memsets fill a whole array and so
  // leave no terminating null; players[9] is checked although only three play.
  const std::function<void(SavedGame&)> kUnplayable[] = {
      [](SavedGame& s) { s.game.player_count = 0; },
      [](SavedGame& s) { s.game.player_count = 11; },
      [](SavedGame& s) { s.game.current_player = 3; },
      [](SavedGame& s) { s.game.last_shooter = -1; },
      [](SavedGame& s) { s.game.current_hole = 18; },
      [](SavedGame& s) { s.game.club = 11; },
      [](SavedGame& s) { s.game.quit = 1; },
      [](SavedGame& s) { s.polls_into_frame = -1; },
      [](SavedGame& s) { s.polls_into_frame = 50; },
      [](SavedGame& s) { std::memset(s.players[9].name, 'x', sizeof s.players[9].name); },
      [](SavedGame& s) {
        std::memset(s.game.current_hole_file, 'A', sizeof s.game.current_hole_file);
      },
  };
  for (size_t i = 0; i < std::size(kUnplayable); ++i) {
    SavedGame crafted = playable_game();
    kUnplayable[i](crafted);
    SavedGame read = playable_game();
    // The spoiled game goes through the real writer, so its text is well formed and only the check
    // of values can refuse it. The index i names the failing entry.
    EXPECT_EQ(saved_game_from_text(saved_game_text(crafted), read), SaveRead::Damaged) << i;
  }
}

}  // namespace

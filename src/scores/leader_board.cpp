#include "scores/leader_board.h"

#include "platform/platform.h"
#include "scores/board_display.h"
#include "scores/score_file.h"
#include "state/game_files.h"
#include "state/game_state.h"

namespace {

// The stored board, or nothing for a missing or damaged file. The options
// stored in the file are taken back even from a damaged one.
std::optional<LeaderBoard> read_board() {
  const auto text = read_text_file(kScoreFileName);
  if (!text) return std::nullopt;
  const ScoreFileContents contents = parse_score_file(*text);
  if (contents.holes_played) game.current_hole = *contents.holes_played;
  if (contents.sound_options) game.SoundOptions = *contents.sound_options;
  if (contents.tree_style) game.TreeStyle = *contents.tree_style;
  if (contents.damaged) return std::nullopt;
  return contents.board;
}

// Another game in the same directory may finish its round at the same time:
// the board is read, entered and written under a lock, so neither round is lost.
std::optional<LeaderBoard> enter_round() {
  const FileLock lock(kScoreFileName);
  if (lock.timed_out()) return std::nullopt;
  LeaderBoard board = read_board().value_or(LeaderBoard{});
  for (int16_t i = 0; i < game.player_count && i < kMaxPlayers; ++i) {
    enter_result(board, entry_for_player(players[i], game.current_hole_file));
  }
  // Every result of a complete round counts all its holes, whatever the
  // stored board said it played.
  const std::string text = format_score_file(board, kHoles, game.SoundOptions, game.TreeStyle);
  if (!write_text_file(kScoreFileName, text, WriteCheck::ReadableAndWritable)) {
    return std::nullopt;
  }
  return board;
}

}  // namespace

void update_leader_board(LeaderBoardMode mode) {
  // Shown, whether finished or abandoned, the round is over.
  round_in_play(false);
  const auto board = mode == LeaderBoardMode::EndOfRound ? enter_round() : read_board();
  if (board) show_leader_board(*board);
}

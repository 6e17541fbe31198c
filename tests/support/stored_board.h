// A SCORE.LK as a player keeps it, for tests of the files around the board.
#pragma once

#include <cstring>
#include <string>

#include "scores/score_file.h"

// SCORE.LK holding one stored round of ann: 4 strokes on every hole of
// POMPANO, level 0.
inline std::string stored_round_of_ann(uint8_t sound_options, int16_t tree_style) {
  LeaderBoard board{};
  board.count = 1;
  LeaderBoardEntry& entry = board.entries[0];
  std::strcpy(entry.name, "ann");
  std::strcpy(entry.course, "POMPANO.18");
  for (int16_t& strokes : entry.strokes) strokes = 4;
  entry.total = 72;
  entry.level = 0;
  return format_score_file(board, kHoles, sound_options, tree_style);
}

// The text of "SCORE.LK": the board with fillers and check values that make
// a hand-edited file count as damaged.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "scores/board.h"

struct ScoreFileContents {
  // The stored board; to be used only when the file is not damaged.
  LeaderBoard board;
  bool damaged;
  // Holes played of the last entry read, its sound options and the tree
  // style: each is unset when the reading stopped before it.
  std::optional<int16_t> holes_played;
  std::optional<uint8_t> sound_options;
  std::optional<int16_t> tree_style;
};

// The stored values. The file is damaged when it does not parse, ends early,
// holds a number out of range or fails a check; the values read before the
// text stopped parsing are still given.
ScoreFileContents parse_score_file(std::string_view text);

// The file's text; draws a check seed, a stroke check start and fillers from
// the random generator for every entry.
std::string format_score_file(const LeaderBoard& board, int16_t holes_played, uint8_t sound_options,
                              int16_t tree_style);

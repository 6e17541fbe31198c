// The text of "SCORE.LK": the board with fillers and check values that make
// a hand-edited file count as damaged.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "scores/board.h"

struct ScoreFileContents {
  LeaderBoard board;
  // Holes played of the last entry, and its sound options; unset when the
  // board is empty.
  std::optional<int16_t> holes_played;
  std::optional<uint8_t> sound_options;
  int16_t tree_style;
};

// The stored values, or nothing when the text is damaged in any way: it does
// not parse, ends early, holds a number out of range or fails a check.
std::optional<ScoreFileContents> parse_score_file(std::string_view text);

// The file's text; draws a check seed, a stroke check start and fillers from
// the random generator for every entry.
std::string format_score_file(const LeaderBoard& board, int16_t holes_played, uint8_t sound_options,
                              int16_t tree_style);

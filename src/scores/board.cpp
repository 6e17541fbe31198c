/*
 * Ranks finished rounds by a rating worked out from level and total, and turns a rating into a
 * handicap. Ratings are not stored: enter_result computes them again from each entry it compares.
 * It relies on the board being sorted best first and keeps it so.
 */
#include "scores/board.h"

#include <cstring>

#include "menus/level.h"

namespace {

constexpr int16_t kFactorBase = 29;
constexpr int16_t kRoundStrokes = 180;
constexpr int16_t kScratchRating = 3450;
constexpr int16_t kRatingPerStroke = 32;

}  // namespace

int16_t rating_factor(int16_t level) {
  return static_cast<int16_t>(kFactorBase + (level_valid(level) ? level_difficulty(level) : 1));
}

int16_t rating(int16_t level, int16_t total) {
  // Factor 30 and total 72 give 30 x 108 = 3240; a total above 180 gives a negative rating.
  return static_cast<int16_t>(rating_factor(level) * static_cast<int16_t>(kRoundStrokes - total));
}

int16_t handicap(int16_t rating) {
  if (rating >= kScratchRating) return 0;
  // The division drops the remainder: 3240 gives 210 / 32 = 6.
  return static_cast<int16_t>((kScratchRating - rating) / kRatingPerStroke);
}

LeaderBoardEntry entry_for_player(const PlayerRecord& player, const char* course) {
  LeaderBoardEntry entry{};
  std::memcpy(entry.name, player.name, sizeof entry.name);
  entry.name[kNameChars] = '\0';
  std::strncpy(entry.course, course, kHoleFileChars);
  entry.course[kHoleFileChars] = '\0';
  std::memcpy(entry.strokes, player.strokes, sizeof entry.strokes);
  entry.total = player.total;
  entry.level = player.level;
  entry.player_attribute = player.player_attribute;
  return entry;
}

void enter_result(LeaderBoard& board, const LeaderBoardEntry& entry) {
  const int16_t new_rating = entry_rating(entry);
  int16_t place = 0;
  while (place < board.count && entry_rating(board.entries[place]) >= new_rating) ++place;
  if (board.count < kBoardEntries) {
    ++board.count;
  } else if (place == board.count) {
    return;
  }
  // Works from the bottom up, so each entry is copied down before its slot is overwritten.
  for (int16_t i = static_cast<int16_t>(board.count - 1); i > place; --i) {
    board.entries[i] = board.entries[i - 1];
  }
  board.entries[place] = entry;
}

// The ten best rounds, best first, and how they are ranked.
#pragma once

#include <cstdint>

#include "state/game_state.h"

inline constexpr int kBoardEntries = 10;

struct LeaderBoardEntry {
  char name[kNameChars + 1];
  char course[kHoleFileChars + 1];
  int16_t strokes[kHoles];
  int16_t total;
  int16_t level;
  uint8_t player_attribute;
};

struct LeaderBoard {
  LeaderBoardEntry entries[kBoardEntries];
  int16_t count;
};

// 29 + difficulty, 30 to 34; 30 for a level outside 0..8.
int16_t rating_factor(int16_t level);
// factor x (180 - total) in 16-bit arithmetic; higher ranks higher.
int16_t rating(int16_t level, int16_t total);
inline int16_t entry_rating(const LeaderBoardEntry& entry) {
  return rating(entry.level, entry.total);
}
// Strokes over the standard, from the rating: 0 at 3450 and above.
int16_t handicap(int16_t rating);

// A player's result as an entry, with the course it was played on.
LeaderBoardEntry entry_for_player(const PlayerRecord& player, const char* course);
// Puts the entry below every entry with an equal or higher rating; a full
// board drops its tenth entry, or keeps its ten when none rates lower.
void enter_result(LeaderBoard& board, const LeaderBoardEntry& entry);

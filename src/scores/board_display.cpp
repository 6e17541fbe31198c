/*
 * Draws the leader board as columns of text and holds it on screen until a key is pressed.
 * show_leader_board clears the screen, then passes each entry with its rank to show_entry, which
 * sets the fields at fixed columns. Difficulty and handicap are worked out from the entry's level
 * and total while drawing.
 */
#include "scores/board_display.h"

#include <string>

#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/text.h"
#include "title/maker.h"

namespace {

constexpr int kTextColour = 3, kHeaderColour = 1, kPromptColour = 2, kBackground = 0;
// Rank 10 lands at 60 + 12 x 9 = 168, one row step above the prompt at 180.
constexpr int kFirstRowY = 60, kRowStep = 12;
constexpr int kRankX = 16, kNameX = 44, kCourseX = 108, kDifficultyX = 188;
constexpr int kTotalX = 228, kHandicapX = 260, kDigitStep = 8;
constexpr int kShownCourseChars = 8;

void show_text(int x, int y, const char* text) { print_at(x, y, text, kTextColour, kBackground); }

void show_digit(int x, int y, int digit) {
  // The glyph number is the digit itself, not its character code.
  glyph_at(x, y, static_cast<uint8_t>(digit), kTextColour, kBackground);
}

// The number in a field of places digits: leading zeros are left out, the
// units digit is always shown.
void show_number(int x, int y, int value, int places) {
  int divisor = 1;
  for (int i = 1; i < places; ++i) divisor *= 10;
  bool shown = false;
  for (int i = 0; i < places; ++i, divisor /= 10) {
    // 72 in three places skips the hundreds, then puts 7 at x + 8 and 2 at x + 16, so numbers line
    // up on the right.
    const int digit = value / divisor % 10;
    shown = shown || digit != 0 || divisor == 1;
    if (shown) show_digit(x + kDigitStep * i, y, digit);
  }
}

// The course up to its full stop, at most 8 characters.
void show_course(int y, const char* course) {
  char shown[kShownCourseChars + 1] = {};
  for (int i = 0; i < kShownCourseChars && course[i] != '\0' && course[i] != '.'; ++i) {
    shown[i] = course[i];
  }
  show_text(kCourseX, y, shown);
}

void show_entry(int rank, const LeaderBoardEntry& entry) {
  const int y = kFirstRowY + kRowStep * (rank - 1);
  show_text(kRankX, y, std::to_string(rank).c_str());
  show_text(kNameX, y, entry.name);
  show_course(y, entry.course);
  // Taking off the base of rating_factor leaves the difficulty, a single digit from 1 to 5.
  show_digit(kDifficultyX, y, rating_factor(entry.level) - 29);
  show_number(kTotalX, y, entry.total, 3);
  show_number(kHandicapX, y, handicap(entry_rating(entry)), 4);
}

}  // namespace

void show_leader_board(const LeaderBoard& board) {
  set_menu_palette();
  fill_rows(0, kScreenBytes, 0, 1, solid_fill(kBackground));
  show_text(80, 20, kLeaderBoardTitle);
  print_at(4, 40, "rank name    course  level score hcap", kHeaderColour, kBackground);
  for (int16_t i = 0; i < board.count; ++i) show_entry(i + 1, board.entries[i]);
  print_at(40, 180, "press any key to clear terminal", kPromptColour, kBackground);
  // Drops keys typed earlier, which would otherwise end the wait at once.
  flush_keys();
  wait_key();
}

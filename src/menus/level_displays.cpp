/*
 * Splits a setup code into its speed and slice choices and shows them with the difficulty. Each
 * choice line is printed whole in one colour, then the chosen entry is printed again over it in
 * another.
 */
#include "menus/level_displays.h"

#include "menus/level.h"
#include "platform/text.h"

namespace {

constexpr int kChoicesX = 48, kSpeedY = 80, kSliceY = 120;
// These must match the spacing inside both lines: entries start at characters 0, 10 and 19, and at
// 8 pixels each that is 48, 48 + 80 = 128 and 48 + 152 = 200.
constexpr int kChoiceX[kChoicesPerAxis] = {48, 128, 200};
constexpr int kLineColour = 1, kChosenColour = 3, kBackground = 0;
constexpr int16_t kHighestDifficulty = 5;

constexpr const char* kSpeedNames[kChoicesPerAxis] = {"1 - slow", "2 - med", "3 - fast"};
constexpr const char* kSliceNames[kChoicesPerAxis] = {"1 - low", "2 - med", "3 - high"};

// A level outside 0..8 shows the last choice of each line and difficulty 5.
int16_t shown_choice(int16_t level, bool speed) {
  if (!level_valid(level)) return kChoicesPerAxis - 1;
  // Level 5 gives 5 / 3 = 1, medium speed, and 5 % 3 = 2, high slice.
  return static_cast<int16_t>(speed ? level / kChoicesPerAxis : level % kChoicesPerAxis);
}

void show_choice_line(int y, const char* line, const char* const names[], int16_t choice) {
  print_at(kChoicesX, y, line, kLineColour, kBackground);
  print_at(kChoiceX[choice], y, names[choice], kChosenColour, kBackground);
}

}  // namespace

void show_speed_choice(int16_t level) {
  show_choice_line(kSpeedY, "1 - slow  2 - med  3 - fast", kSpeedNames, shown_choice(level, true));
}

void show_slice_choice(int16_t level) {
  show_choice_line(kSliceY, "1 - low   2 - med  3 - high", kSliceNames, shown_choice(level, false));
}

void show_difficulty(int16_t level) {
  const int16_t difficulty = level_valid(level) ? level_difficulty(level) : kHighestDifficulty;
  // One digit is enough, as the difficulty runs from 1 to 5; level 5 gives 1 + 2 + 1 = 4.
  const char digit[] = {static_cast<char>('0' + difficulty), '\0'};
  print_at(32, 140, "your difficulty level is:", kChosenColour, kBackground);
  print_at(240, 140, digit, kChosenColour, kBackground);
}

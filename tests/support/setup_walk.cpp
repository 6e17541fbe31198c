/*
 * Draws the setup screens a test expects into video_memory and compares them byte for byte with a
 * dump from the real program. A test first draws a full background, then lays the course list,
 * name line or choice states over it, since those do not clear the screen. The order matters,
 * because later text replaces what lies beneath it. expect_screen comes last and judges whatever
 * video_memory then holds.
 */
#include "support/setup_walk.h"

#include "platform/platform.h"
#include "platform/text.h"

void SetupScreens::expect_screen(const std::string& file) const {
  const std::vector<uint8_t> shown = dump(file);
  // Must come before the loop, which uses the dump's size to index video_memory.
  ASSERT_EQ(shown.size(), kScreenBytes) << file;
  for (size_t i = 0; i < shown.size(); ++i) {
    if (shown[i] != video_memory[i]) {
      // Even pixel rows come first and odd rows start at kOddBank, 80 bytes to a row. Byte
      // kOddBank + 165 is in row 2 * 2 + 1 = 5 at x 4 * 5 = 20, the leftmost of its four pixels.
      ADD_FAILURE() << file << ": first difference at byte " << i << " (pixel row "
                    << (i >= kOddBank ? 2 * ((i - kOddBank) / 80) + 1 : 2 * (i / 80)) << ", x "
                    << 4 * (i % kOddBank % 80) << "): shown " << int(shown[i]) << ", expected "
                    << int(video_memory[i]);
      return;
    }
  }
}

void SetupScreens::clear_screen(int colour) const {
  // Covers all kScreenBytes, not just the pixel rows, because expect_screen compares every one.
  for (size_t i = 0; i < kScreenBytes; ++i) video_memory[i] = solid_fill(colour);
}

void SetupScreens::draw_prompt() const {
  clear_screen(0);
  print_at(8, 10, "enter the number of players:", 1, 0);
}

void SetupScreens::draw_course_screen(const char* first_course) const {
  print_at(8, 30, "enter your course selection:", 3, 0);
  const char* labels[] = {"0 -", "1 -", "2 -", "3 -", "4 -", "5 -", "6 -", "7 -", "8 -", "9 -"};
  for (int k = 0; k < 10; ++k) print_at(8, 50 + 10 * k, labels[k], 3, 0);
  print_at(8, 150, "a - add command not available", 3, 0);
  print_at(8, 160, "d - delete command not available", 3, 0);
  // Only entry 0 gets a course name; the other nine labels stay bare.
  print_at(40, 50, first_course, 1, 0);
}

void SetupScreens::draw_setup_screen() const {
  clear_screen(1);
  for (int y = 10; y <= 189; ++y) {
    // One byte holds four pixels, so x steps by 4. The last step, 304, clears up to 307, leaving a
    // border 12 pixels wide at the sides and 10 rows high above and below.
    for (int x = 12; x <= 307; x += 4)
      video_memory[pixel_offset(0, static_cast<int16_t>(y)) + x / 4] = 0;
  }
  print_at(72, 16, "setup menu for player", 1, 0);
  print_at(32, 40, "enter your name:", 1, 0);
  print_at(32, 160, "modify entries or press enter", 1, 0);
  print_at(248, 16, "1", 1, 0);
}

void SetupScreens::draw_name_line(const char* name, int colour) const {
  print_at(32, 40, "enter your name:", colour, 0);
  print_at(168, 40, name, colour, 0);
}

namespace {

void draw_difficulty(int difficulty) {
  // Holds a single digit, so the difficulty must be 0 to 9.
  const char digit[] = {static_cast<char>('0' + difficulty), '\0'};
  print_at(32, 140, "your difficulty level is:", 3, 0);
  print_at(240, 140, digit, 3, 0);
}

// A choice state: its label highlighted, the line with the choice in colour
// 3, and the difficulty.
void draw_choice_state(int label_y, const char* label, int line_y, const char* line,
                       const char* const names[3], int16_t chosen, int difficulty) {
  // Where the three choices begin in the line: at 8 pixels a character from x 48, characters 0, 10
  // and 19 give 48, 128 and 200.
  const int xs[] = {48, 128, 200};
  print_at(32, label_y, label, 2, 0);
  print_at(48, line_y, line, 1, 0);
  // Drawn after the whole line so that its colour wins. chosen counts from 0, so 1 picks the entry
  // labelled 2.
  print_at(xs[chosen], line_y, names[chosen], 3, 0);
  draw_difficulty(difficulty);
}

}  // namespace

void SetupScreens::draw_speed_state(int16_t chosen_speed, int difficulty) const {
  const char* const names[] = {"1 - slow", "2 - med", "3 - fast"};
  draw_choice_state(60, "speed of swing", 80, "1 - slow  2 - med  3 - fast", names, chosen_speed,
                    difficulty);
}

void SetupScreens::draw_slice_state(int16_t chosen_slice, int difficulty) const {
  const char* const names[] = {"1 - low", "2 - med", "3 - high"};
  // The extra space after "1 - low" keeps the second choice at character 10, as in the speed line.
  draw_choice_state(100, "level of slice", 120, "1 - low   2 - med  3 - high", names, chosen_slice,
                    difficulty);
}

void SetupScreens::draw_sound_screen(bool prompt) const {
  clear_screen(0);
  print_at(112, 16, "sound setup", 3, 0);
  print_at(32, 50, "tone when ball hits tree", 1, 0);
  print_at(32, 70, "tone when player hits ball", 1, 0);
  print_at(32, 90, "tune when ball sunk in hole", 1, 0);
  for (int y : {50, 70, 90}) print_at(272, y, "on", 2, 0);
  print_at(76, 154, "not available in demo", 2, 0);
  if (prompt) print_at(108, 166, "press any key", 3, 0);
}

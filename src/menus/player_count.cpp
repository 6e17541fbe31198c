/*
 * Asks for the number of players and leaves the count in game.player_count. Keys come in one at a
 * time: a first digit, then either Enter or, after a 1, a 0 and Enter for ten. Without the full
 * edition the answer is still read, but the count stored is 1.
 */
#include "menus/player_count.h"

#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/text.h"
#include "state/edition.h"
#include "state/game_state.h"
#include "state/key_wait.h"

namespace {

constexpr int kPromptX = 8, kPromptY = 10;
constexpr int kFirstDigitX = 240, kSecondDigitX = 248;
constexpr int kLabelColour = 1, kDigitColour = 2, kBackground = 0;
constexpr int16_t kPlayersAllowed = 1;

void show_digit(int x, char digit) {
  const char text[] = {digit, '\0'};
  print_at(x, kPromptY, text, kDigitColour, kBackground);
}

void erase_digit(int x) { glyph_at(x, kPromptY, kGlyphBlank, kDigitColour, kBackground); }

// The first digit, 1 to 9; every other key is ignored without an echo.
char wait_first_digit() {
  for (;;) {
    const uint8_t key = wait_key_stepping_random();
    if (key >= '1' && key <= '9') return static_cast<char>(key);
  }
}

// Reads digits until Enter confirms a count of 1 to 10.
int16_t read_player_count() {
  // A key that does not fit falls through to the erase calls and the loop starts over. Typing 1,
  // 0, Enter returns 10; typing 1, 5 clears the 1 and drops the 5 as well.
  for (;;) {
    const char first = wait_first_digit();
    show_digit(kFirstDigitX, first);
    const uint8_t key = wait_key_stepping_random();
    if (key == kKeyEnter) return static_cast<int16_t>(first - '0');
    if (key == '0' && first == '1') {
      show_digit(kSecondDigitX, '0');
      if (wait_key_stepping_random() == kKeyEnter) return 10;
      erase_digit(kSecondDigitX);
    }
    erase_digit(kFirstDigitX);
  }
}

}  // namespace

void run_player_count_prompt() {
  fill_rows(0, kScreenBytes, 0, 1, solid_fill(kBackground));
  print_at(kPromptX, kPromptY, "enter the number of players:", kLabelColour, kBackground);
  flush_keys();
  const int16_t count = read_player_count();
  if (full_edition()) {
    game.player_count = count;
    return;
  }
  if (count != kPlayersAllowed) {
    // Printed at the prompt's own position, and at 33 characters longer than the prompt's 28, so
    // it covers the question.
    print_at(kPromptX, kPromptY, "this version allows just 1 player", kLabelColour, kBackground);
  }
  game.player_count = kPlayersAllowed;
}

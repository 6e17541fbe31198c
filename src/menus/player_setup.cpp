/*
 * Takes each player in turn through one setup screen, run as a small state machine. A state
 * function highlights its line, waits for one key, puts the line back in the frame colour and
 * returns the next state; set_up_player loops until that is Done. Names and levels are edited in
 * place in the shared players array, so the records must hold usable values before
 * run_player_setup is called.
 */
#include "menus/player_setup.h"

#include "menus/level.h"
#include "menus/level_displays.h"
#include "menus/name_field.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/text.h"
#include "state/game_state.h"
#include "state/key_wait.h"

namespace {

constexpr int kFrameColour = 1, kBackground = 0, kHighlight = 2;
// Horizontal spans are counted in bytes of four pixels: the panel starts at byte 3 and is 74 bytes
// wide, which covers x from 12 to 307.
constexpr int kPanelLeftByte = 12 / 4, kPanelBytes = (308 - 12) / 4;
constexpr int16_t kPanelTop = 10, kPanelBottom = 189;

constexpr int kLabelX = 32, kNameX = 168, kNameY = 40;
constexpr int kNumberX = 248, kTitleY = 16;
constexpr int kSpeedY = 60, kSliceY = 100, kFootY = 160;
constexpr const char* kFootLine = "modify entries or press enter";

enum class SetupState { Name, Speed, Slice, Accept, Done };

// A frame of colour 1 round a black panel, then the fixed texts.
void draw_setup_screen() {
  fill_rows(0, kScreenBytes, 0, 1, solid_fill(kFrameColour));
  for (int16_t row = kPanelTop; row <= kPanelBottom; ++row) {
    fill_rows(static_cast<uint16_t>(pixel_offset(0, row) + kPanelLeftByte), kPanelBytes, 0, 1,
              solid_fill(kBackground));
  }
  print_at(72, kTitleY, "setup menu for player", kFrameColour, kBackground);
  print_at(kLabelX, kNameY, "enter your name:", kFrameColour, kBackground);
  print_at(kLabelX, kFootY, kFootLine, kFrameColour, kBackground);
}

void show_player_number(int16_t k) {
  // k counts from 0, so k = 0 gives "1" and k = 9 gives "10". Below 9 the second character is
  // already the terminator.
  const char number[] = {k < 9 ? static_cast<char>('1' + k) : '1', k < 9 ? '\0' : '0', '\0'};
  print_at(kNumberX, kTitleY, number, kFrameColour, kBackground);
}

void show_name_line(const PlayerRecord& player, int colour) {
  print_at(kLabelX, kNameY, "enter your name:", colour, kBackground);
  print_at(kNameX, kNameY, player.name, colour, kBackground);
}

SetupState name_state(PlayerRecord& player) {
  show_name_line(player, kHighlight);
  const uint8_t key = wait_key_stepping_random();
  SetupState next = SetupState::Name;
  if (key == kKeyEnter || key == kKeyDown) {
    next = SetupState::Speed;
  } else if (key == kKeyUp) {
    // Up from the first entry wraps round to the last one.
    next = SetupState::Accept;
  } else if ((key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z')) {
    // Setting bit 0x20 turns a capital into its small letter, 'A' (0x41) into 'a' (0x61), and
    // leaves a small letter as it is. The key that opens the field thus becomes the first letter
    // of the name before the editor takes over.
    player.name[0] = static_cast<char>(key | 0x20);
    const int16_t length = edit_name_field(text_position(kNameX, kNameY), player.name,
                                           solid_fill(kBackground), solid_fill(kHighlight));
    // With a length below 1 the state stays Name, so the loop comes back here and waits for
    // another key.
    if (length >= 1) next = SetupState::Speed;
  }
  if (next != SetupState::Name) show_name_line(player, kFrameColour);
  return next;
}

// The speed and slice states share their shape: a label, the choice line
// and the difficulty, the keys 1 to 3 and the arrows.
struct ChoiceState {
  int label_y;
  const char* label;
  void (*show_choice)(int16_t);
  // Takes the current level and a choice of 0 to 2 and returns the new level; both states work on
  // the same level number.
  int16_t (*choose)(int16_t level, int16_t choice);
  SetupState up, down;
};

constexpr ChoiceState kSpeedState{kSpeedY,          "speed of swing", show_speed_choice,
                                  with_swing_speed, SetupState::Name, SetupState::Slice};
constexpr ChoiceState kSliceState{kSliceY,    "level of slice",  show_slice_choice,
                                  with_slice, SetupState::Speed, SetupState::Accept};

// Returning self means staying in this state. A key from 1 to 3 changes the level and stays, and
// the next call then redraws the choice and the difficulty from the new level.
SetupState choice_state(const ChoiceState& state, PlayerRecord& player, SetupState self) {
  print_at(kLabelX, state.label_y, state.label, kHighlight, kBackground);
  state.show_choice(player.level);
  show_difficulty(player.level);
  const uint8_t key = wait_key_stepping_random();
  SetupState next = self;
  if (key == kKeyEnter || key == kKeyDown) {
    next = state.down;
  } else if (key == kKeyUp) {
    next = state.up;
  } else if (key >= '1' && key <= '3') {
    player.level = state.choose(player.level, static_cast<int16_t>(key - '1'));
  }
  if (next != self) print_at(kLabelX, state.label_y, state.label, kFrameColour, kBackground);
  return next;
}

SetupState accept_state() {
  // The trailing blank brings this text to 29 characters, the length of kFootLine, so each one
  // fully covers the other.
  print_at(kLabelX, kFootY, "press 1 to accept this setup ", kHighlight, kBackground);
  const uint8_t key = wait_key_stepping_random();
  print_at(kLabelX, kFootY, kFootLine, kFrameColour, kBackground);
  if (key == '1') return SetupState::Done;
  // Only 1 accepts. Any key but Up, Enter included, leads back to the name.
  return key == kKeyUp ? SetupState::Slice : SetupState::Name;
}

void set_up_player(int16_t k) {
  PlayerRecord& player = players[k];
  // Only these two fields are reset; the name and level stay as the starting values offered for
  // editing.
  player.total = 0;
  player.player_attribute = 0;
  show_player_number(k);
  flush_keys();
  SetupState state = SetupState::Name;
  while (state != SetupState::Done) {
    switch (state) {
      case SetupState::Name: state = name_state(player); break;
      case SetupState::Speed: state = choice_state(kSpeedState, player, state); break;
      case SetupState::Slice: state = choice_state(kSliceState, player, state); break;
      case SetupState::Accept: state = accept_state(); break;
      case SetupState::Done: break;
    }
  }
}

}  // namespace

void run_player_setup(int16_t count) {
  // Drawn once for all players; for the next player the number and the entries are printed over
  // the old ones.
  draw_setup_screen();
  for (int16_t k = 0; k < count; ++k) set_up_player(k);
}

/*
 * Draws the sound and tree setup screens and waits for the player's keys. The sound screen edits
 * the caller's option bits in the full edition and is only a display otherwise. The tree screen
 * puts its answer into game.TreeStyle, which it also uses while drawing the samples. Both drop
 * waiting keys before they listen, so an earlier key press cannot answer them.
 */
#include "menus/option_screens.h"

#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/text.h"
#include "render/trees.h"
#include "state/edition.h"
#include "state/game_state.h"
#include "state/key_wait.h"

namespace {

constexpr int16_t kSoundScreenPause = 180;
constexpr int16_t kSampleTreeY = 175, kSampleTreeSize = 130;
constexpr int16_t kPalmX = 100, kPineX = 220;

// The three lines of the sound screen, each with the option it shows.
struct SoundLine {
  int y;
  const char* text;
  uint8_t option;
};

// The order is that of the keys: switch_sounds takes key 1 as index 0, so a moved line changes its
// number.
constexpr SoundLine kSoundLines[] = {
    {50, "tone when ball hits tree", kSoundTreeHit},
    {70, "tone when player hits ball", kSoundBallHit},
    {90, "tune when ball sunk in hole", kSoundGiveUp},
};
constexpr int kSwitchX = 272;

void draw_switch(const SoundLine& line, uint8_t options) {
  // The blank after "on" covers the last letter of an earlier "off".
  print_at(kSwitchX, line.y, options & line.option ? "on " : "off", 2, 0);
}

// The full edition's screen: a number key switches its line, Enter leaves.
void switch_sounds(uint8_t& options) {
  print_at(60, 154, "press 1, 2 or 3 to change", 2, 0);
  print_at(116, 166, "press enter", 3, 0);
  flush_keys();
  for (;;) {
    const uint8_t key = wait_key();
    if (key == kKeyEnter) return;
    if (key < '1' || key > '3') continue;
    const SoundLine& line = kSoundLines[key - '1'];
    // Flips this line's bit and leaves the others; the change reaches the caller at once, so Enter
    // has nothing to store.
    options ^= line.option;
    draw_switch(line, options);
  }
}

void draw_sample_tree(int16_t style, int16_t x) {
  // The style is set before draw_tree because the record passed to it carries no style.
  game.TreeStyle = style;
  TreeRecord tree{x, kSampleTreeY, kSampleTreeSize, 0};
  draw_tree(tree);
}

}  // namespace

void run_sound_screen(uint8_t& options) {
  fill_rows(0, kScreenBytes, 0, 1, solid_fill(0));
  print_at(112, 16, "sound setup", 3, 0);
  for (const SoundLine& line : kSoundLines) print_at(32, line.y, line.text, 1, 0);
  if (full_edition()) {
    for (const SoundLine& line : kSoundLines) draw_switch(line, options);
    return switch_sounds(options);
  }
  // The limited edition shows every line as on, whatever options holds, and leaves options
  // unchanged.
  for (const SoundLine& line : kSoundLines) print_at(kSwitchX, line.y, "on", 2, 0);
  print_at(76, 154, "not available in demo", 2, 0);
  wait_frames(kSoundScreenPause);
  print_at(108, 166, "press any key", 3, 0);
  // Keys pressed during the pause are dropped, so they do not close the screen before the prompt
  // is seen.
  flush_keys();
  wait_key();
}

// Drawn in the game palette, with the play view's clip rectangle in force.
void run_tree_screen() {
  fill_rows(0, kScreenBytes, 0, 1, solid_fill(3));
  set_game_palette();
  draw_sample_tree(kTreePalm, kPalmX);
  draw_sample_tree(kTreePine, kPineX);
  print_at(104, 16, "tree selection", 2, 3);
  print_at(56, 188, "0 for palm", 2, 3);
  print_at(176, 188, "1 for pine", 2, 3);
  flush_keys();
  for (;;) {
    const uint8_t key = wait_key_stepping_random();
    if (key == '0' || key == '1') {
      // The samples leave the style at pine, so it is set for either answer.
      game.TreeStyle = key == '0' ? kTreePalm : kTreePine;
      return;
    }
  }
}

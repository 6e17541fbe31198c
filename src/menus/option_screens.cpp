#include "menus/option_screens.h"

#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/text.h"
#include "render/trees.h"
#include "state/game_state.h"
#include "state/random.h"

namespace {

constexpr int16_t kSoundScreenPause = 180;
constexpr int16_t kSampleTreeY = 175, kSampleTreeSize = 130;
constexpr int16_t kPalmX = 100, kPineX = 220;

void draw_sample_tree(int16_t style, int16_t x) {
  game.TreeStyle = style;
  TreeRecord tree{x, kSampleTreeY, kSampleTreeSize, 0};
  draw_tree(tree);
}

}  // namespace

void run_sound_screen() {
  fill_rows(0, kScreenBytes, 0, 1, solid_fill(0));
  print_at(112, 16, "sound setup", 3, 0);
  print_at(32, 50, "tone when ball hits tree", 1, 0);
  print_at(32, 70, "tone when player hits ball", 1, 0);
  print_at(32, 90, "tune when ball sunk in hole", 1, 0);
  for (int y : {50, 70, 90}) print_at(272, y, "on", 2, 0);
  print_at(76, 154, "not available in demo", 2, 0);
  wait_frames(kSoundScreenPause);
  print_at(108, 166, "press any key", 3, 0);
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
    const uint8_t key = wait_key_stepping();
    if (key == '0' || key == '1') {
      game.TreeStyle = key == '0' ? kTreePalm : kTreePine;
      return;
    }
  }
}

#include "menus/setup_menus.h"

#include "menus/course_select.h"
#include "menus/option_screens.h"
#include "menus/player_count.h"
#include "menus/player_setup.h"
#include "menus/setup_file.h"
#include "state/game_state.h"
#include "title/order_form.h"

namespace {

constexpr uint8_t kAllSounds = kSoundTreeHit | kSoundBallHit | kSoundGiveUp;

}  // namespace

void run_setup_menus() {
  run_player_count_prompt();
  run_course_screen(read_course_list());
  set_first_hole_file();
  read_player_setups(game.player_count);
  run_player_setup(game.player_count);
  run_sound_screen();
  run_tree_screen();
  game.SoundOptions = kAllSounds;
  save_player_setups(game.player_count);
  write_order_form();
}

/*
 * Runs the menus before a round in a fixed order. The player count comes first because it bounds
 * the loading, editing and saving of the setups, and the stored setups are loaded before the
 * player edits them.
 */
#include "menus/setup_menus.h"

#include "menus/course_select.h"
#include "menus/option_screens.h"
#include "menus/player_count.h"
#include "menus/player_setup.h"
#include "menus/setup_file.h"
#include "state/edition.h"
#include "state/game_state.h"
#include "title/order_form.h"

namespace {

constexpr uint8_t kAllSounds = kSoundTreeHit | kSoundBallHit | kSoundGiveUp;

}  // namespace

void run_setup_menus() {
  run_player_count_prompt();
  CourseList courses = read_course_list();
  const int16_t chosen = run_course_screen(courses);
  // The course screen runs in both editions, but its choice counts only in the full one.
  set_first_hole_file(full_edition() ? courses.names[chosen] : kLimitedEditionCourse);
  read_player_setups(game.player_count);
  run_player_setup(game.player_count);
  // The full edition's sound screen starts with every sound on.
  uint8_t sounds = kAllSounds;
  run_sound_screen(sounds);
  run_tree_screen();
  game.SoundOptions = sounds;
  save_player_setups(game.player_count);
  if (!full_edition()) write_order_form();
}

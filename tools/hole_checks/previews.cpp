/*
 * Sets up just enough game state to draw one hole without playing a round. load_preview_hole has
 * to succeed before either draw function is called, since it resets the state, readies font and
 * video, loads the hole and points drawing at video memory.
 */
#include "previews.h"

#include <cstring>

#include "course/hole_data.h"
#include "course/hole_loader.h"
#include "game/round.h"
#include "platform/platform.h"
#include "platform/text.h"
#include "render/overhead.h"
#include "render/overhead_map.h"
#include "render/view.h"
#include "shot/aim.h"
#include "shot/play_view.h"
#include "state/game_state.h"

bool load_preview_hole(std::string_view stored) {
  reset_all_state();
  build_font();
  init_game_video();
  set_view_window();
  if (!load_hole_text(stored)) return false;
  fit_overhead();
  draw_target = video_memory;
  return true;
}

void draw_overhead_preview() { draw_overhead_map(); }

void draw_view_preview(int16_t x, int16_t y, int16_t tree_style) {
  game.player_count = 1;
  game.current_player = 0;
  std::strcpy(players[0].name, "preview");
  game.TreeStyle = tree_style;
  game.ball_x = x, game.ball_y = y;
  game.aim_x = hole.pin_x, game.aim_y = hole.pin_y;
  game.aim_turns = 0;
  // Works from the ball and aim point, so both are set before it.
  compute_aim();
  draw_hole_scene();
}

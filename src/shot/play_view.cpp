/*
 * Builds the play view and its turn display off screen, then shows the finished picture. The
 * conditions are turned first because the wind arrow, the slope inset and the club choice read the
 * turned values.
 */
#include "shot/play_view.h"

#include "platform/platform.h"
#include "render/scene.h"
#include "shot/turn_display.h"
#include "state/game_state.h"

namespace {

// Wind and slope turned with the view: lateral is across it, depth along it.
void rotate_conditions() {
  // With cosine 0 and sine 1, a wind of x 5, y 0 becomes lateral 0, depth 5.
  const double c = game.view_cos;
  const double s = game.view_sin;
  game.wind_lateral = static_cast<float>(game.wind_x * c - game.wind_y * s);
  game.wind_depth = static_cast<float>(game.wind_y * c + game.wind_x * s);
  game.slope_lateral =
      static_cast<float>((game.slope_x * c - game.slope_y * s) * game.slope_strength);
  game.slope_depth =
      static_cast<float>((game.slope_y * c + game.slope_x * s) * game.slope_strength);
}

}  // namespace

void draw_hole_scene() {
  rotate_conditions();
  compose_hole_view();
  show_turn_display();
  draw_target = video_memory;
  show_back_buffer();
}

#include "shot/turn_display.h"

#include "render/ball_sprite.h"
#include "render/scene.h"
#include "shot/clubs.h"
#include "shot/distance.h"
#include "shot/green_slope.h"
#include "shot/panel.h"
#include "shot/scorecard.h"
#include "shot/swing.h"
#include "state/game_state.h"

namespace {

// Closer than this to the aim point (about 25 yards) the ball is on the green.
constexpr double kGreenRange = 302.5;

}  // namespace

void show_turn_display() {
  draw_panel();
  draw_scorecard();
  save_under_ball(scene.ball_screen_x, scene.ball_screen_y);
  draw_ball(scene.ball_screen_x, scene.ball_screen_y, 0);
  game.meter_pos = 0;
  game.meter_drawn_pos = 0;
  draw_meter_marker();
  if (game.aim_distance < kGreenRange) {
    game.on_green = 1;
    draw_green_slope();
  } else {
    game.on_green = 0;
  }
  // After a coarse turn the club and distance of the last display stay.
  if (game.aim_turns == 0) {
    choose_club();
    update_distance();
  }
  draw_club_name();
  draw_distance();
}

/*
 * Rolls the ball over the ground step by step, then fixes where the shot ends. roll_ball applies
 * slope and friction, tests cup, trees and water, and records its findings in game.holed,
 * game.penalty and ball.last_dry. settle_shot must follow it, as it turns those three into the
 * final ball position.
 */
#include "physics/roll.h"

#include "course/hole_data.h"
#include "physics/tree_strikes.h"
#include "physics/water.h"
#include "render/ball_sprite.h"
#include "render/pin.h"
#include "render/scene.h"
#include "render/trees.h"
#include "render/view.h"
#include "sound/sound.h"
#include "state/ball.h"
#include "state/game_state.h"

namespace {

constexpr int16_t kLongestRoll = 28;  // driver; two steps fewer for each club after it
constexpr double kSlopePull = 0.017;
constexpr double kFriction = 0.98;
constexpr double kDropSpeed = 1.4;
constexpr int16_t kSandStepCost = 3;

bool over_cup(int16_t sx, int16_t sy) {
  return (sy == scene.pin_screen_y || sy == scene.pin_screen_y + 1) &&
         scene.pin_screen_x - cup_half_width <= sx && sx <= scene.pin_screen_x + cup_half_width;
}

// A ball too fast to drop is turned off the rim, toward its side of the pin.
void lip_out(Shot& shot, int16_t sx) {
  play_sound(Sound::LipOut);
  // Half the forward speed is added sideways: with vy 4 and vx 0, vx becomes 2 right of the pin
  // and -2 otherwise, dead centre included. vy itself is kept.
  const double push = shot.vy / 2.0;
  shot.vx = static_cast<float>(sx > scene.pin_screen_x ? shot.vx + push : shot.vx - push);
}

}  // namespace

void roll_ball(Shot& shot, int16_t club) {
  // A putt has no flight, so it uses the step count worked out at launch. Club 1 gets 26 steps,
  // club 9 gets 10.
  const int16_t steps = club == kPutter ? shot.n : static_cast<int16_t>(kLongestRoll - 2 * club);
  const auto slope_x = static_cast<float>(game.slope_lateral * kSlopePull);
  const auto slope_y = static_cast<float>(game.slope_depth * kSlopePull);
  bool lipped = false;
  int16_t j = 0;
  // Both flags end the roll, and one already set on entry means that no step is run.
  while (j < steps && !game.holed && !game.penalty) {
    shot.vx = static_cast<float>((static_cast<double>(shot.vx) + slope_x) * kFriction);
    // The slope is added before friction, so it is damped too. On level ground a vy of 2 becomes
    // 1.96 after one step.
    shot.vy = static_cast<float>((static_cast<double>(shot.vy) + slope_y) * kFriction);
    shot.x = static_cast<float>(static_cast<double>(shot.x) + shot.vx + shot.w);
    shot.y = static_cast<float>(static_cast<double>(shot.y) + shot.vy);
    const int16_t xi = trunc16(shot.x), yi = trunc16(shot.y);
    const auto size = static_cast<int16_t>(static_cast<int16_t>(xi + yi) >> 9);
    const RaisedPoint at = project_raised(xi, yi, 0);
    ball.shot_end_point = world_point(shot);
    game.penalty = mask_at(ball.shot_end_point.x, ball.shot_end_point.y);
    if (over_cup(at.sx, at.sy)) {
      // Slow enough, or rolling back toward the camera: it drops.
      if (shot.vy < kDropSpeed) {
        game.holed = 1;
        erase_ball();
        break;
      }
      // A ball may stay over the cup for several steps; the flag limits the push and its sound to
      // one per roll.
      if (!lipped) {
        lip_out(shot, at.sx);
        lipped = true;
      }
    }
    // The cursor carries on from the flight, so trees passed in the air are not met again on the
    // ground.
    while (next_tree_reached(at.sy)) {
      if (next_trunk_covers(at.sx)) strike_tree_in_roll(shot);
      --ball.tree_cursor;
    }
    start_ball_step();
    // This call also sets game.lie_code, which the step cost below reads, so it has to come first.
    // It only ever raises the penalty, so a wet mask bit found above stands.
    if (water_colour_at(at.sx, at.sy)) game.penalty = 1;
    finish_ball_step(at.sx, at.sy, size, game.penalty != 0);
    // A step on sand uses up three, so a roll of 28 steps spent wholly on sand moves the ball only
    // 10 times.
    j = static_cast<int16_t>(j + (game.lie_code == kSandLie ? kSandStepCost : 1));
    if (!game.penalty) ball.last_dry = ball.shot_end_point;
  }
}

void settle_shot() {
  const Point16 pin{hole.pin_x, hole.pin_y};
  // A ball whose last dry point is exactly the pin counts as holed, even if the cup test in the
  // roll never caught it.
  if (game.holed || ball.last_dry == pin) {
    erase_ball();
    game.holed = 1;
    // A ball in the cup is out of the water, though the coarse mask may
    // mark the cup's edge as wet.
    game.penalty = 0;
    ball.shot_end_point = pin;
  } else {
    // After a penalty this is the last point recorded before the water, which is then nudged off
    // the edge.
    ball.shot_end_point = ball.last_dry;
    if (game.penalty) nudge_from_water();
  }
  game.ball_x = ball.shot_end_point.x;
  game.ball_y = ball.shot_end_point.y;
}

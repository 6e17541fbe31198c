#include "physics/flight.h"

#include "physics/roll.h"
#include "physics/tree_strikes.h"
#include "physics/water.h"
#include "render/ball_sprite.h"
#include "render/scene.h"
#include "render/view.h"
#include "sound/sound.h"
#include "state/ball.h"
#include "state/game_state.h"
#include "state/random.h"

namespace {

constexpr double kMissLimit = 0.95;
constexpr double kEnergyScale = 300;
constexpr double kSpeedScale = 335;
constexpr double kFarAimDistance = 3400;
constexpr double kFarAimReach = 3900;
constexpr double kAimReachBeyond = 500;
constexpr int16_t kStartDepth = 120;
constexpr int16_t kTreeClearance = 200;

// A weak or sliced strike sounds lower.
int32_t hit_frequency(double accuracy) {
  const int32_t drop = static_cast<int32_t>(accuracy * 200);
  return accuracy > 0 ? 320 - drop : 320 + drop;
}

// Per-step rates over the flight; nothing to spread when there is nothing.
float per_flight_step(double total, float tf) {
  return total == 0 ? 0.0f : static_cast<float>(total / tf);
}

}  // namespace

bool launch_shot(Shot& shot, double power, double accuracy, int16_t club) {
  shot = Shot{};
  ball.tree_cursor = static_cast<int16_t>(scene.visible_tree_count - 1);
  ball.last_dry = {game.ball_x, game.ball_y};
  // The hit sounds before the miss test: a miss is a low hit, then the buzz.
  play_sound(Sound::BallHit, hit_frequency(accuracy));
  if (accuracy > kMissLimit || accuracy < -kMissLimit) {
    play_sound(Sound::MissedBall);
    ball.shot_end_point = {game.ball_x, game.ball_y};
    return false;
  }
  const double g_steps = game.flight_time;
  const double f_acc = accuracy >= 0 ? 1 - accuracy * 0.5 : accuracy * 0.5 + 1;
  const double f_club = 1 - club / 50.0;
  const auto energy = static_cast<float>(f_club * f_acc * power * kEnergyScale);
  shot.v = game_sqrt(energy * 50.0);
  shot.tf = static_cast<float>(g_steps * shot.v * 2 / 25);
  shot.n = trunc16(shot.tf);
  const double reach =
      game.aim_distance > kFarAimDistance ? kFarAimReach : game.aim_distance + kAimReachBeyond;
  shot.w = per_flight_step((game.aim_fine * 8 / 500.0) * reach * power, shot.tf);
  const double f_loft = 1 - club / 15.0;
  shot.x = 0;
  shot.y = kStartDepth;
  if (club == kPutter) {
    shot.vy = static_cast<float>(f_loft * f_acc * power * kSpeedScale / g_steps);
    shot.vx = static_cast<float>(shot.vy * accuracy * 0.66);
    return true;
  }
  // A following wind carries the ball up to a fifth farther, a head wind as much shorter.
  const double tail = game.wind_depth * static_cast<double>(game.wind_strength) * 0.2;
  shot.vy = static_cast<float>((tail + 1) * f_loft * f_acc * power * kSpeedScale / g_steps);
  const double across = game.wind_strength * static_cast<double>(game.wind_lateral) + accuracy * 3;
  shot.ax = per_flight_step(across * shot.vy * 0.44, shot.tf);
  shot.vx = 0;
  shot.g = static_cast<float>(12.5 / (g_steps * g_steps));
  shot.u = static_cast<float>(shot.v / g_steps);
  return true;
}

// The ball's height follows a parabola over the flight's steps; only the
// ground track is moved by speeds, so a struck ball keeps its height curve.
void fly_ball(Shot& shot) {
  for (int16_t i = 1; i < shot.n; ++i) {
    shot.y = static_cast<float>(static_cast<double>(shot.y) + shot.vy);
    shot.vx = static_cast<float>(static_cast<double>(shot.vx) + shot.ax);
    shot.x = static_cast<float>(static_cast<double>(shot.x) + shot.vx + shot.w);
    const int16_t yi = trunc16(shot.y), xi = trunc16(shot.x);
    const int16_t h = trunc16((shot.u - static_cast<double>(shot.g) * i) * i);
    const auto size = static_cast<int16_t>(static_cast<int16_t>(h + yi) >> 9);
    const RaisedPoint at = project_raised(xi, yi, h);
    ball.shot_end_point = world_point(shot);
    const int16_t wet = mask_at(ball.shot_end_point.x, ball.shot_end_point.y);
    while (next_tree_reached(at.ground_sy)) {
      if (next_trunk_covers(at.sx) && h < kTreeClearance) strike_tree_in_flight(shot);
      --ball.tree_cursor;
    }
    show_flying_ball(at.sx, at.sy, size);
    // Read after drawing: a low ball over its own ground point reads as itself.
    const RaisedPoint ground = project_raised(xi, yi, 0);
    const bool water_seen = water_colour_at(ground.sx, ground.sy);
    if (!wet && !water_seen) ball.last_dry = ball.shot_end_point;
  }
}

void move_ball(double power, double accuracy, int16_t club) {
  Shot shot;
  if (!launch_shot(shot, power, accuracy, club)) return;
  if (club != kPutter) fly_ball(shot);
  roll_ball(shot, club);
  settle_shot();
}

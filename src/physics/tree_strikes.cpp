#include "physics/tree_strikes.h"

#include "render/scene.h"
#include "sound/sound.h"
#include "state/ball.h"
#include "state/game_state.h"
#include "state/random.h"

namespace {

// Forward speed after a strike in the air, by three random bits: most balls
// drop short, some bounce back toward the camera.
constexpr double kFlightRebound[8] = {0.2, 0.3, 0.4, -0.1, -0.2, -0.3, 0.1, 0.1};
constexpr double kFlightKick = 1.5;
constexpr double kRollKick = 3;
constexpr double kRollRebound = -0.5;

// Away from the trunk: further the way the ball already drifts, else left.
float kicked(float vx, double kick) { return static_cast<float>(vx > 0 ? vx + kick : vx - kick); }

}  // namespace

bool next_tree_reached(int16_t ground_row) {
  return ball.tree_cursor >= 0 && ground_row <= scene.visible_trees[ball.tree_cursor].y;
}

bool next_trunk_covers(int16_t sx) {
  const TreeRecord& tree = scene.visible_trees[ball.tree_cursor];
  return tree.x <= sx && sx <= tree.right;
}

void strike_tree_in_flight(Shot& shot) {
  play_sound(Sound::TreeHit);
  step_random();
  shot.vy = static_cast<float>(shot.vy * kFlightRebound[game.random_state & 7]);
  shot.vx = kicked(shot.vx, kFlightKick);
}

void strike_tree_in_roll(Shot& shot) {
  play_sound(Sound::TreeHit);
  shot.vx = kicked(shot.vx, kRollKick);
  shot.vy = static_cast<float>(shot.vy * kRollRebound);
}

/*
 * Measures the hole by placing the ball on the tee, aiming at the pin and letting the game's own
 * compute_aim work out the distance, which overwrites the ball and aim in the shared game state.
 */
#include "hole_length.h"

#include <cstdint>

#include "course/hole_data.h"
#include "shot/aim.h"
#include "state/game_state.h"

namespace {

constexpr double kUnitsPerYard = 12.0;

struct ParLimit {
  int up_to_yards;
  int par;
};
constexpr ParLimit kParLimits[] = {{250, 3}, {470, 4}};
constexpr int kLongestPar = 5;

}  // namespace

HoleLength hole_length() {
  game.ball_x = hole.tee_x, game.ball_y = hole.tee_y;
  game.aim_x = hole.pin_x, game.aim_y = hole.pin_y;
  compute_aim();
  // Narrowed as the bottom line's distance is.
  const int yards = static_cast<int16_t>(game.aim_distance / kUnitsPerYard);
  // The limits are inclusive and must stay in rising order, as the first match wins: 250 yards is
  // par 3, 251 par 4 and 471 falls through to par 5.
  for (const ParLimit& limit : kParLimits) {
    if (yards <= limit.up_to_yards) return {yards, limit.par};
  }
  return {yards, kLongestPar};
}

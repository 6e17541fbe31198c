#include "state/hole_conditions.h"

#include "state/game_state.h"
#include "state/random.h"

namespace {

// A unit component from the low 14 bits, negated when bit 0 is set.
float signed_component(uint16_t r) {
  float value = static_cast<float>((r & 0x3FFF) / 16383.0);
  if (r & 1) value = -value;
  return value;
}

// The other component of a unit vector, its sign from the next step.
float partner_component(float first) {
  step_random();
  float value = static_cast<float>(game_sqrt(1.0 - static_cast<double>(first) * first));
  if (game.random_state & 1) value = -value;
  return value;
}

}  // namespace

void roll_hole_conditions() {
  step_random();
  game.wind_x = signed_component(game.random_state);
  game.wind_y = partner_component(game.wind_x);
  step_random();
  game.wind_strength = static_cast<float>((game.random_state & 0xFF) / 255.0);
  game.wind_mph = static_cast<int16_t>(static_cast<double>(game.wind_strength) * 10.1);
  step_random();
  game.slope_x = signed_component(game.random_state);
  game.slope_y = partner_component(game.slope_x);
  step_random();
  game.slope_strength = static_cast<float>((game.random_state & 0x3FFF) / 16383.0);
}

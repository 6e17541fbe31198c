/*
 * Pins the number sequence of the random generator and what roll_hole_conditions makes of chosen
 * states. Everything goes through the global game.random_state, which the fixture resets around
 * each test. To force a wanted draw, the helpers walk the generator from kRandomSeed and return a
 * state to start from.
 */
#include "state/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "state/game_state.h"
#include "state/hole_conditions.h"
#include "support/machine_fixture.h"

namespace {

using Random = FreshMachine;

TEST_F(Random, FirstStepsFromTheSeed) {
  EXPECT_EQ(game.random_state, 858);
  // Each value is twice the last plus 0 or 1, kept to 15 bits: 27486 doubles to 54972, less 32768
  // is 22204, and the bit fed in makes 22205.
  const uint16_t expected[] = {1717, 3435, 6871, 13743, 27486, 22205, 11642, 23284};
  for (uint16_t value : expected) {
    step_random();
    EXPECT_EQ(game.random_state, value);
  }
}

TEST_F(Random, CycleOf32767AndTheStuckState) {
  std::set<uint16_t> seen;
  for (int i = 0; i < 32767; ++i) {
    seen.insert(game.random_state);
    step_random();
  }
  EXPECT_EQ(seen.size(), 32767u);
  EXPECT_EQ(game.random_state, 858);
  EXPECT_EQ(seen.count(0x7FFF), 0u);
  game.random_state = 0x7FFF;
  step_random();
  EXPECT_EQ(game.random_state, 0x7FFF);
}

TEST_F(Random, SquareRootOfNothingIsNothing) {
  EXPECT_EQ(game_sqrt(0.0), 0.0);
  EXPECT_EQ(game_sqrt(-4.0), 0.0);
  EXPECT_EQ(game_sqrt(16.0), 4.0);
}

// The state just before a step that yields r.
uint16_t state_before(uint16_t r) {
  // Ends only for an r on the seed's cycle; 0x7FFF would loop forever. The generator is left at r,
  // so callers must store the result themselves.
  game.random_state = kRandomSeed;
  for (;;) {
    const uint16_t before = game.random_state;
    step_random();
    if (game.random_state == r) return before;
  }
}

// First state after the seed whose low byte is the given value.
uint16_t with_low_byte(uint8_t low) {
  game.random_state = kRandomSeed;
  do step_random();
  while ((game.random_state & 0xFF) != low);
  return game.random_state;
}

TEST_F(Random, WindSpeedThresholds) {
  for (const auto& [low, mph] : {std::pair{25, 0}, {26, 1}, {252, 9}, {253, 10}}) {
    const uint16_t r = with_low_byte(static_cast<uint8_t>(low));
    game.random_state = state_before(r);
    // Two steps come before the wind strength: start two earlier.
    game.random_state = state_before(game.random_state);
    // Now three steps back, so the roll's third step lands on r.
    game.random_state = state_before(game.random_state);
    roll_hole_conditions();
    EXPECT_EQ(game.wind_mph, mph) << low;
  }
}

TEST_F(Random, FullComponentLeavesTheOtherAtZero) {
  game.random_state = kRandomSeed;
  do step_random();
  while ((game.random_state & 0x3FFF) != 0x3FFF);
  // The walk stops at 0x3FFF, as 0x7FFF is never reached; the roll's first step lands there again.
  game.random_state = state_before(game.random_state);
  roll_hole_conditions();
  EXPECT_EQ(std::abs(game.wind_x), 1.0f);
  EXPECT_EQ(game.wind_y, 0.0f);
}

}  // namespace

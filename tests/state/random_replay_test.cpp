#include <gtest/gtest.h>

#include "state/game_state.h"
#include "state/random.h"
#include "support/machine_fixture.h"
#include "support/replay_run.h"

namespace {

// A key wait steps the generator on every empty poll and waits one retrace
// after every fiftieth, so ten frames of waiting are exactly 500 steps.
TEST(RandomInPlay, AKeyWaitStepsFiftyTimesAFrame) {
  ScratchDir dir;
  const ReplayResult result =
      run_replay_script(dir, "idle\nwait 1\nstate\nwait 10\nstate\nwait 1\nstate\n");
  ASSERT_EQ(result.status, 0) << result.err;
  const auto lines = result.state_lines();
  ASSERT_EQ(lines.size(), 3u);
  const long first = std::stol(state_field(lines[0], "frame"));
  EXPECT_EQ(std::stol(state_field(lines[1], "frame")), first + 10);
  EXPECT_EQ(std::stol(state_field(lines[2], "frame")), first + 11);

  reset_game_state();
  game.random_state = static_cast<uint16_t>(std::stoi(state_field(lines[0], "random_state")));
  for (int i = 0; i < 500; ++i) step_random();
  EXPECT_EQ(std::to_string(game.random_state), state_field(lines[1], "random_state"));
  for (int i = 0; i < 50; ++i) step_random();
  EXPECT_EQ(std::to_string(game.random_state), state_field(lines[2], "random_state"));
}

}  // namespace

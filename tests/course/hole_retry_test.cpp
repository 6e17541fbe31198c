// The round driver skips hole files that cannot be loaded.
#include <gtest/gtest.h>

#include <string>

#include "course/hole_files.h"
#include "platform/platform.h"
#include "support/setup_walk.h"

namespace {

const char* const kClosingLines = "\n\n\n\n\n Use the file ORDER.FRM to place your order\n\n\n\n";

// Through the setup to the tree screen's key wait; the key "0" then starts the round.
SetupWalk to_tree_screen() { return SetupWalk().to_player_setup().accept_setup().keys("x"); }

TEST(HoleRetry, AMissingHoleIsReplacedByTheNextOne) {
  ScratchDir dir;
  dir.write("POMPANO/POMPANO.3",
            scrambled("b 120 -30\nh 900 40\np 0 -100 1000 -100 10\np 1000 100\ne 0 100\n"));
  const ReplayResult result = run_replay_script(dir, to_tree_screen().keys("0").state().script());
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(state_value(result, 0, "current_hole"), "0");
  EXPECT_EQ(state_value(result, 0, "current_hole_file"), "POMPANO.3");
  EXPECT_EQ(state_value(result, 0, "quit"), "0");
  EXPECT_EQ(state_value(result, 0, "ball_x"), "120");
  EXPECT_EQ(state_value(result, 0, "ball_y"), "-30");
  EXPECT_EQ(state_value(result, 0, "aim_x"), "900");
  EXPECT_EQ(state_value(result, 0, "aim_y"), "40");
}

// A box beyond 16 bits wraps the overhead map, so the shape maps to an edge
// taller than 32767 scanlines; the hole still gets its mask and first view.
TEST(HoleRetry, AHoleWiderThanSixteenBitsStillReachesTheTee) {
  ScratchDir dir;
  dir.write("POMPANO/POMPANO.1",
            scrambled("b -32766 0\nh 32767 0\np -32766 -100 0 -100 10\np 0 100\ne -32766 100\n"));
  const ReplayResult result =
      run_replay_script(dir, to_tree_screen().keys("0").line("idle").state().script());
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(state_value(result, 0, "current_hole_file"), "POMPANO.1");
  EXPECT_EQ(state_value(result, 0, "quit"), "0");
  EXPECT_EQ(state_value(result, 0, "ball_x"), "-32766");
}

TEST(HoleRetry, WithNoHoleFilesTheGameWaitsAndCloses) {
  ScratchDir dir;
  dir.write("POMPANO/POMPANO.1", "");  // no tee, no pin
  SetupWalk walk = to_tree_screen().line("key 0");
  for (int i = 0; i < 3; ++i) walk.line("wait 1").state().line("dump screen" + std::to_string(i));
  walk.line("wait 200");  // longer than the pause, so the game ends by itself
  const ReplayResult result = run_replay_script(dir, walk.script());
  ASSERT_EQ(result.status, 0) << result.err;

  // The tree key is read within a frame; the next retrace is the wait's first.
  const auto lines = result.state_lines();
  ASSERT_EQ(lines.size(), 3u);
  size_t failed = 0;
  while (failed < lines.size() && state_field(lines[failed], "quit") != "1") ++failed;
  ASSERT_LT(failed, lines.size());
  EXPECT_EQ(state_field(lines[failed], "current_hole_file"), "POMPANO.18");
  EXPECT_EQ(state_field(lines[failed], "current_hole"), "0");
  const long wait_began = std::stol(state_field(lines[failed], "frame")) - 1;
  // Each file that did not load is named on standard error as the game goes on.
  std::string failures =
      "replay: the hole file POMPANO.1 did not load (no valid b line (tee)); the game plays on "
      "without it\n";
  for (int hole = 2; hole <= 18; ++hole) {
    failures += "replay: the hole file POMPANO." + std::to_string(hole) +
                " did not load (the file cannot be opened); the game plays on without it\n";
  }
  EXPECT_EQ(result.err,
            failures + "replay: game exited at frame " + std::to_string(wait_began + 120) + "\n");
  const size_t last_state = result.out.rfind("state ");
  EXPECT_EQ(result.out.substr(result.out.find('\n', last_state) + 1), kClosingLines);

  // The notice left on the screen names the last file tried.
  const auto screen = read_dump(dir / ("screen" + std::to_string(failed)));
  ASSERT_EQ(screen.size(), kScreenBytes);
  reset_all_state();
  build_font();
  init_game_video();
  load_hole("POMPANO.18");
  for (int16_t row = 36; row <= 57; ++row) {
    const uint16_t at = pixel_offset(0, row);
    EXPECT_EQ(std::vector<uint8_t>(screen.begin() + at, screen.begin() + at + kBytesPerLine),
              std::vector<uint8_t>(video_memory + at, video_memory + at + kBytesPerLine))
        << "scanline " << row;
  }
}

}  // namespace

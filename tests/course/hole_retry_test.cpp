// The round driver skips hole files that cannot be loaded.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/game_state.h"
#include "core/round.h"
#include "course/hole_files.h"

namespace {

const char* const kClosingLines = "\n\n\n\n\n Use the file ORDER.FRM to place your order\n\n\n\n";
constexpr const char* kHole3 = "b 120 -30\nh 900 40\np 0 0 10 0 10\ne 0 10\n";

TEST_F(HoleFiles, AMissingHoleIsReplacedByTheNextOne) {
  write_hole("POMPANO/POMPANO.3", kHole3);
  write_hole("POMPANO/POMPANO.4", "b 1 1\nh 2 2\n");
  testing::internal::CaptureStdout();
  run_game();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), kClosingLines);
  EXPECT_EQ(game.current_hole, 0);
  EXPECT_STREQ(game.current_hole_file, "POMPANO.3");
  EXPECT_EQ(hole.tee_x, 120);
  EXPECT_EQ(game.ball_x, 120);
  EXPECT_EQ(game.ball_y, -30);
  EXPECT_EQ(frame_count(), 0u);
  // The next hole continues from the name that was played.
  advance_hole_name(game.current_hole_file);
  EXPECT_STREQ(game.current_hole_file, "POMPANO.4");
}

TEST(HoleRetry, ThroughTheReplayToolAFoundHoleIsPlayedAtOnce) {
  ScratchDir dir;
  dir.write("POMPANO/POMPANO.3", scrambled(kHole3));
  const ReplayResult result = run_replay_script(dir, "wait 1\n");
  ASSERT_EQ(result.status, 0);
  EXPECT_EQ(result.out, kClosingLines);
  EXPECT_EQ(result.err, "replay: game exited at frame 0\n");
}

TEST(HoleRetry, WithNoHoleFilesTheGameWaitsAndCloses) {
  ScratchDir dir;
  dir.write("POMPANO/POMPANO.1", "");  // empty: no tee, no pin
  const ReplayResult result =
      run_replay_script(dir, "wait 119\nstate\ndump notice.bin\nwait 5\nstate\n");
  ASSERT_EQ(result.status, 0);
  const auto lines = result.state_lines();
  ASSERT_EQ(lines.size(), 1u) << result.out;
  EXPECT_EQ(state_field(lines[0], "frame"), "119");
  EXPECT_EQ(state_field(lines[0], "quit"), "1");
  EXPECT_EQ(state_field(lines[0], "current_hole"), "0");
  EXPECT_EQ(state_field(lines[0], "current_hole_file"), "POMPANO.18");
  EXPECT_EQ(result.out.substr(result.out.find('\n') + 1), kClosingLines);
  EXPECT_EQ(result.err, "replay: game exited at frame 120\n");

  // The last notice names the last file tried.
  const auto screen = read_dump(dir / "notice.bin");
  ASSERT_EQ(screen.size(), kScreenBytes);
  reset_all_state();
  build_font();
  init_game_video();
  load_hole("POMPANO.18");
  EXPECT_EQ(screen, std::vector<uint8_t>(video_memory, video_memory + kScreenBytes));
}

}  // namespace

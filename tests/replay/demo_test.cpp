// The demo round that ships beside POMPANO still plays the whole round to the
// leader board, whatever files the player has.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "support/replay_run.h"

namespace {

namespace fs = std::filesystem;

// Plays the shipped demo script in a scratch directory that already holds a foreign setup and a
// damaged score file. A state command is slipped into the script where its leader board comment
// stands, and the one resulting state line must show hole 18 and a full card. Afterwards the
// damaged score file must have been replaced.
const fs::path kCourses = fs::path(DIVOTCRAFT_HOLES).parent_path() / "courses";

TEST(DemoRound, PlaysEighteenHolesToTheLeaderBoardAndEndsTheGame) {
  ScratchDir dir;
  fs::copy(kCourses / "POMPANO", dir / "POMPANO", fs::copy_options::recursive);
  dir.write("SETUP.LK", "someone 2\n");
  dir.write("SCORE.LK", "a damaged board");
  std::ifstream demo(kCourses / "demo.txt");
  std::string script((std::istreambuf_iterator<char>(demo)), std::istreambuf_iterator<char>());
  const std::string board = "# the leader board";
  const size_t at = script.find(board);
  // The marker is a comment inside demo.txt; if it is reworded the test stops here, since
  // inserting at npos would throw.
  ASSERT_NE(at, std::string::npos);
  script.insert(at, "state\n");

  const ReplayResult result = run_replay_script(dir, script);
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.err.find("replay: game exited at frame"), std::string::npos) << result.err;
  EXPECT_NE(result.out.find("Use the file ORDER.FRM"), std::string::npos);
  const auto lines = result.state_lines();
  // One line means that demo.txt prints no state itself, so lines[0] is the inserted one.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(state_field(lines[0], "palette"), "menu");
  EXPECT_EQ(state_field(lines[0], "current_hole"), "18");
  EXPECT_EQ(state_field(lines[0], "name"), "player1");
  std::istringstream strokes(state_field(lines[0], "strokes"));
  int holes = 0;
  for (std::string hole; std::getline(strokes, hole, ',');) {
    EXPECT_GT(std::stoi(hole), 0) << "hole " << holes + 1;
    ++holes;
  }
  EXPECT_EQ(holes, 18);
  EXPECT_TRUE(dir.exists("SCORE.LK"));
  EXPECT_NE(dir.read("SCORE.LK"), "a damaged board");
}

}  // namespace

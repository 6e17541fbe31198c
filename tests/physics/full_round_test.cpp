// A whole round through the real program: a small course of short holes,
// ponds, two long holes and an island pin that cannot be reached, played
// from the first tee to the last cup by a recorded script.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/replay_run.h"
#include "support/round_course.h"

namespace {

constexpr int kIslandHole = 9;

std::string read_file(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Swings made on each hole (1-based), from the script's comments.
std::vector<int> swings_per_hole(const std::string& script) {
  std::vector<int> swings(19, 0);
  std::istringstream lines(script);
  for (std::string line; std::getline(lines, line);) {
    int hole = 0, shot = 0;
    if (std::sscanf(line.c_str(), "# hole %d shot %d:", &hole, &shot) == 2 && hole >= 1 &&
        hole <= 18) {
      ++swings[hole];
    }
  }
  return swings;
}

std::vector<int> card(const std::string& state_line) {
  std::vector<int> strokes;
  std::istringstream fields(state_field(state_line, "strokes"));
  for (std::string n; std::getline(fields, n, ',');) strokes.push_back(std::stoi(n));
  return strokes;
}

TEST(FullRound, FromTheFirstTeeToTheLastCup) {
  ScratchDir dir;
  stage_round_course(dir);
  const std::string script = read_file(kRoundDir + "round.txt");
  const ReplayResult result =
      run_replay_script(dir, script, {"--sound-log", (dir / "sound.log").string()});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.err.find("replay: game exited at frame"), std::string::npos) << result.err;
  EXPECT_NE(result.out.find("\n Use the file ORDER.FRM to place your order"), std::string::npos);

  const std::vector<int> expected = {1, 2, 2, 2, 4, 1, 1, 1, 10, 1, 2, 1, 1, 4, 2, 2, 2, 2};
  const std::vector<int> swings = swings_per_hole(script);
  const std::vector<std::string> states = result.state_lines();
  ASSERT_EQ(states.size(), 19u);
  int total = 0;
  for (int hole = 1; hole <= 18; ++hole) {
    const std::string& state = states[hole - 1];
    std::vector<int> so_far(expected.begin(), expected.begin() + hole);
    so_far.resize(18, 0);
    EXPECT_EQ(card(state), so_far) << "after hole " << hole;
    total += expected[hole - 1];
    EXPECT_EQ(state_field(state, "total"), std::to_string(total)) << "after hole " << hole;
    if (hole < 18) {
      EXPECT_EQ(state_field(state, "current_hole"), std::to_string(hole)) << hole;
    }
    if (hole == kIslandHole) {
      EXPECT_LT(swings[hole], 9) << "water penalties brought the island hole to its limit";
    } else {
      EXPECT_EQ(swings[hole], expected[hole - 1]) << "a dry hole counts its swings, hole " << hole;
    }
  }
  EXPECT_EQ(state_field(states[18], "holed"), "1") << "the round ends in the last cup";
  EXPECT_EQ(state_field(states[18], "total"), "41");
  EXPECT_TRUE(dir.exists("SCORE.LK"));

  // Every hit, tree, lip and tune of the round at its frame: the holing tunes
  // in their cycle, and the give-up tune at the island's closing.
  EXPECT_EQ(dir.read("sound.log"), read_file(kRoundDir + "sound.log"));
}

}  // namespace

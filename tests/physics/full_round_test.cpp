// A whole round through the real program: a small course of short holes,
// ponds, two long holes and an island pin that cannot be reached, played
// from the first tee to the last cup by a recorded script.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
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

// The speaker divisors of a tune's notes, rests making no sound.
std::vector<int> tune_divisors(const std::string& tune) {
  static const std::map<char, int> hz = {{'0', 110}, {'1', 123}, {'2', 131}, {'3', 147}, {'4', 165},
                                         {'5', 175}, {'6', 196}, {'a', 220}, {'b', 247}, {'c', 262},
                                         {'d', 294}, {'e', 330}, {'f', 349}, {'g', 392}, {'A', 440},
                                         {'B', 494}, {'C', 524}, {'D', 587}, {'E', 659}};
  std::vector<int> divisors;
  for (char c : tune) {
    if (c != '.') divisors.push_back(1190000 / hz.at(c));
  }
  return divisors;
}

// The tunes heard, in order, found as runs of notes in a sound log.
std::string tunes_heard(const std::string& sound_log) {
  const std::map<char, std::vector<int>> tunes = {
      {'A', tune_divisors("CCCBDDCCBBCCggeeddccee..eeeeeeeedddfeeeeeeeeeeee")},
      {'B', tune_divisors("ccc.ccc..eeddcceee.eee..ggffeefff.fff")},
      {'C', tune_divisors("66cccc.ccdddd.ddeeggeecccc..AA....ddddffeeeeeecccccc")},
      {'G', tune_divisors("222.222.222.00000000")}};
  std::vector<int> tones;
  std::istringstream lines(sound_log);
  for (std::string line; std::getline(lines, line);) {
    long frame = 0;
    int divisor = 0;
    if (std::sscanf(line.c_str(), "%ld on %d", &frame, &divisor) == 2) tones.push_back(divisor);
  }
  std::string heard;
  for (size_t i = 0; i < tones.size();) {
    bool found = false;
    for (const auto& [name, notes] : tunes) {
      if (i + notes.size() <= tones.size() &&
          std::equal(notes.begin(), notes.end(), tones.begin() + i)) {
        heard += name;
        i += notes.size();
        found = true;
        break;
      }
    }
    if (!found) ++i;
  }
  return heard;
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

  // Every holing plays the next tune of the cycle; the island's closing plays the give-up tune.
  EXPECT_EQ(tunes_heard(dir.read("sound.log")),
            "BABCABAB"
            "G"
            "CABABCABA");
}

}  // namespace

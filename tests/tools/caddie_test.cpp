// The caddie plays POMPANO through the real program, and the script it writes
// plays the same round again in the replay tool.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/replay_run.h"

namespace {

namespace fs = std::filesystem;

const fs::path kCourse = fs::path(DIVOTCRAFT_HOLES).parent_path() / "courses" / "POMPANO";
constexpr int kStrokeLimit = 10;

// The par of a hole, from the first comment of its source.
int par_of(int hole) {
  std::ifstream in(fs::path(DIVOTCRAFT_SOURCE_DIR) / "courses" / "pompano" /
                   ("hole" + std::to_string(hole) + ".txt"));
  std::string line;
  std::getline(in, line);
  const size_t at = line.find("par ");
  return at == std::string::npos ? 0 : std::stoi(line.substr(at + 4));
}

struct Round {
  std::string script;
  std::vector<int> strokes;  // per hole, as the caddie noted them in the script
  int status = -1;
  std::string err;
};

Round play(int level, int holes) {
  ScratchDir dir;
  const fs::path script = dir / "round.txt";
  const ReplayResult run =
      run_command({DIVOTCRAFT_CADDIE, "--course", kCourse.string(), "--level",
                   std::to_string(level), "--holes", std::to_string(holes), "-o", script.string()});
  Round round{dir.read("round.txt"), {}, run.status, run.err};
  std::istringstream lines(round.script);
  std::string line;
  while (std::getline(lines, line)) {
    int hole = 0, strokes = 0;
    if (std::sscanf(line.c_str(), "# hole %d: %d strokes", &hole, &strokes) == 2)
      round.strokes.push_back(strokes);
  }
  return round;
}

// Plays the script in a fresh directory holding the course.
struct Replayed {
  ReplayResult result;
  std::string score_file;
};

Replayed replay(const std::string& script) {
  ScratchDir dir;
  fs::copy(kCourse, dir / "POMPANO", fs::copy_options::recursive);
  Replayed replayed{run_replay_script(dir, script), ""};
  if (dir.exists("SCORE.LK")) replayed.score_file = dir.read("SCORE.LK");
  return replayed;
}

std::vector<int> replayed_strokes(const ReplayResult& result) {
  const auto lines = result.state_lines();
  std::vector<int> strokes;
  if (lines.empty()) return strokes;
  std::istringstream fields(state_field(lines.back(), "strokes"));
  std::string field;
  while (std::getline(fields, field, ',')) strokes.push_back(std::stoi(field));
  return strokes;
}

TEST(Caddie, PlaysTheFirstHoleAndItsScriptReplaysTheSameShots) {
  const Round round = play(8, 1);
  ASSERT_EQ(round.status, 0) << round.err;
  ASSERT_EQ(round.strokes.size(), 1u) << round.script;
  EXPECT_LE(round.strokes[0], par_of(1) + 1);

  const Replayed replayed = replay(round.script);
  ASSERT_EQ(replayed.result.status, 0) << replayed.result.err;
  const auto lines = replayed.result.state_lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(state_field(lines.back(), "current_hole"), "1");
  EXPECT_EQ(replayed_strokes(replayed.result).at(0), round.strokes[0]);
}

// In the full edition the caddie plays for every player, on a course it adds
// to the list when the list does not name it; its script replays the hole.
TEST(Caddie, PlaysAFullEditionHoleForTwoPlayersOnACourseItAdds) {
  ScratchDir course;
  fs::create_directory(course / "GREENS");
  fs::copy_file(kCourse / "POMPANO.1", course / "GREENS" / "GREENS.1");
  const fs::path script = course / "round.txt";
  const ReplayResult run =
      run_command({DIVOTCRAFT_CADDIE, "--edition", "full", "--course", (course / "GREENS").string(),
                   "--players", "2", "--holes", "1", "-o", script.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string played = course.read("round.txt");
  EXPECT_EQ(played.find("edition full\n"), played.find('\n') + 1) << played;
  for (const char* note : {"# hole 1 (player 1): ", "# hole 1 (player 2): "})
    EXPECT_NE(played.find(note), std::string::npos) << note << played;

  ScratchDir dir;
  fs::copy(course / "GREENS", dir / "GREENS", fs::copy_options::recursive);
  const ReplayResult replayed = run_replay_script(dir, played);
  ASSERT_EQ(replayed.status, 0) << replayed.err;
  const auto lines = replayed.state_lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(state_field(lines.back(), "current_hole"), "1");
  EXPECT_EQ(state_field(lines.back(), "player_count"), "2");
  EXPECT_EQ(state_field(lines.back(), "edition"), "full");
  EXPECT_EQ(dir.read("COURSES.LK"), "POMPANO\nMALIBU\nMAUI\nGREENS\n");
}

TEST(Caddie, RefusesWrongUse) {
  for (const std::vector<std::string>& argv :
       {std::vector<std::string>{DIVOTCRAFT_CADDIE},
        {DIVOTCRAFT_CADDIE, "--course", kCourse.string(), "--level", "9", "-o", "x.txt"},
        {DIVOTCRAFT_CADDIE, "--course", "/nonexistent/course", "-o", "x.txt"},
        {DIVOTCRAFT_CADDIE, "--course", kCourse.string(), "--players", "2", "-o", "x.txt"},
        {DIVOTCRAFT_CADDIE, "--edition", "full", "--course", kCourse.string(), "--players", "11",
         "-o", "x.txt"},
        {DIVOTCRAFT_CADDIE, "--edition", "demo", "--course", kCourse.string(), "-o", "x.txt"}}) {
    EXPECT_EQ(run_command(argv).status, 2) << argv.size();
  }
}

TEST(Caddie, FailsWhenTheGameFindsNoHoles) {
  ScratchDir empty;
  const ReplayResult run = run_command(
      {DIVOTCRAFT_CADDIE, "--course", empty.path().string(), "-o", (empty / "round.txt").string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("never reached the first tee"), std::string::npos) << run.err;
}

// A whole round at the highest level with the presses on time: every hole
// finished under the limit, near par, and the script plays the same round
// to the same score file every time.
TEST(CaddieSlow, LevelEightRoundIsNearParAndReplaysToTheSameScoreFile) {
  const Round round = play(8, 18);
  ASSERT_EQ(round.status, 0) << round.err;
  ASSERT_EQ(round.strokes.size(), 18u);
  int total = 0, par = 0;
  for (int hole = 1; hole <= 18; ++hole) {
    EXPECT_LT(round.strokes[hole - 1], kStrokeLimit) << "hole " << hole;
    total += round.strokes[hole - 1];
    par += par_of(hole);
  }
  EXPECT_EQ(par, 72);
  EXPECT_NEAR(total, par, 6);

  const Replayed first = replay(round.script), second = replay(round.script);
  EXPECT_EQ(replayed_strokes(first.result), round.strokes);
  EXPECT_FALSE(first.score_file.empty());
  EXPECT_EQ(first.score_file, second.score_file);
}

TEST(CaddieSlow, LevelZeroRoundFinishesEveryHole) {
  const Round round = play(0, 18);
  ASSERT_EQ(round.status, 0) << round.err;
  ASSERT_EQ(round.strokes.size(), 18u);
  for (int hole = 1; hole <= 18; ++hole)
    EXPECT_LT(round.strokes[hole - 1], kStrokeLimit) << "hole " << hole;
}

}  // namespace

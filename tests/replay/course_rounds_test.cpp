// The recorded caddie rounds of the full edition's own courses replay from
// whatever files the player has to the files and state lines kept beside
// them, with the card the course's README shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "support/course_round.h"
#include "support/replay_run.h"

namespace {

namespace fs = std::filesystem;

// Replays a course's round.txt in a scratch directory and compares state lines, strokes and
// remaining files with the copies kept for that course. The folder name is the test parameter: it
// leads to the script, the kept files and, through course_word, the built course. The strokes
// field is split at its commas and checked again against the course's README.
std::vector<int> card(const std::string& state_line) {
  std::vector<int> strokes;
  std::istringstream fields(state_field(state_line, "strokes"));
  for (std::string n; std::getline(fields, n, ',');) strokes.push_back(std::stoi(n));
  return strokes;
}

class RecordedRound : public testing::TestWithParam<const char*> {};

TEST_P(RecordedRound, EndsWithTheKeptFilesAndStateLines) {
  const std::string folder = GetParam();
  const std::string word = course_word(folder);
  const fs::path expected = kSourceDir / "tests" / "replay" / "rounds" / folder;
  ScratchDir dir;
  fs::copy(kBuiltCourses / word, dir / word, fs::copy_options::recursive);
  // Foreign contents go in before the run, so a round that depended on the player's own files
  // would miss the kept results.
  dir.write("SETUP.LK", "someone 2\n");
  dir.write("SCORE.LK", "a damaged board");
  dir.write("COURSES.LK", "ELSEWHERE\n");

  const ReplayResult result =
      run_replay_script(dir, read_text(kSourceDir / "courses" / folder / "round.txt"));
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.err.find("replay: game exited at frame"), std::string::npos) << result.err;

  std::string states;
  for (const std::string& line : result.state_lines()) states += line + "\n";
  EXPECT_EQ(states, read_text(expected / "state.txt"));
  ASSERT_FALSE(result.state_lines().empty());
  const std::string last = result.state_lines().back();
  EXPECT_EQ(state_field(last, "edition"), "full");
  EXPECT_EQ(card(last), readme_strokes(folder, 8));

  // Comparing whole name sets catches a file too many as well as one missing; state.txt is
  // expected output, not a game file.
  std::set<std::string> left, kept;
  for (const auto& entry : fs::directory_iterator(dir.path()))
    if (entry.is_regular_file()) left.insert(entry.path().filename().string());
  for (const auto& entry : fs::directory_iterator(expected))
    if (entry.path().filename() != "state.txt") kept.insert(entry.path().filename().string());
  EXPECT_EQ(left, kept);
  for (const std::string& name : kept)
    EXPECT_EQ(dir.read(name), read_text(expected / name)) << name;
}

// The folder name becomes the test's suffix, where GoogleTest takes letters, digits and
// underscores, so entries must keep to these and be unique.
INSTANTIATE_TEST_SUITE_P(Courses, RecordedRound, testing::ValuesIn(kRecordedCourses),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace

// The caddie plays the full edition's own courses at the highest and the
// lowest level: every hole finished under the limit, with the strokes the
// course's README gives, and at level 8 the round that is recorded.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/course_round.h"
#include "support/replay_run.h"

namespace {

constexpr int kStrokeLimit = 10;

struct Play {
  const char* folder;
  int level;
};

void PrintTo(const Play& play, std::ostream* out) {
  *out << play.folder << " at level " << play.level;
}

class CourseCaddie : public testing::TestWithParam<Play> {};

TEST_P(CourseCaddie, PlaysTheRoundItsReadmeShows) {
  const Play play = GetParam();
  ScratchDir dir;
  const ReplayResult run =
      run_command({DIVOTCRAFT_CADDIE, "--edition", "full", "--course",
                   (kBuiltCourses / course_word(play.folder)).string(), "--level",
                   std::to_string(play.level), "-o", (dir / "round.txt").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string script = dir.read("round.txt");
  const std::vector<int> strokes = noted_strokes(script);
  ASSERT_EQ(strokes.size(), 18u) << script;
  for (int hole = 1; hole <= 18; ++hole)
    EXPECT_LT(strokes[hole - 1], kStrokeLimit) << "hole " << hole;
  EXPECT_EQ(strokes, readme_strokes(play.folder, play.level));

  if (play.level == 8) {
    // The recording is this round: after its first lines (the caddie with
    // its version, the edition, the start files) the same keys, then the
    // wait on the leader board.
    const std::string recording = read_text(kSourceDir / "courses" / play.folder / "round.txt");
    const std::string keys = script.substr(script.find('\n', script.find('\n') + 1) + 1);
    EXPECT_NE(recording.find(keys), std::string::npos)
        << "courses/" << play.folder << "/round.txt is not the caddie's round of today";
  }
}

INSTANTIATE_TEST_SUITE_P(CaddieSlow, CourseCaddie,
                         testing::Values(Play{"malibu", 8}, Play{"malibu", 0}, Play{"maui", 8},
                                         Play{"maui", 0}),
                         [](const auto& info) {
                           return std::string(info.param.folder) + "_level" +
                                  std::to_string(info.param.level);
                         });

}  // namespace

// The edition a run plays: chosen once by a script before the game starts,
// named in the state line and at the head of a recording made in it.
#include <gtest/gtest.h>

#include <string>

#include "replay/recorder.h"
#include "state/edition.h"
#include "support/replay_run.h"
#include "support/scratch_fixture.h"

namespace {

// Runs short scripts to see how the edition command changes the state line and when it is refused,
// then makes a recording in the full edition and reads its head. The cases look at the state
// line's last field, cut out after the last space; a line without a space comes back whole,
// because npos + 1 is 0.
std::string last_field_of(const std::string& line) { return line.substr(line.rfind(' ') + 1); }

TEST(Edition, TheFullEditionEndsTheStateLineWithItsNameAndTheLimitedOneAsBefore) {
  const struct {
    const char* script;
    const char* last_field;
  } kCases[] = {
      {"state\n", "shot_end_y=0"},
      {"edition limited\nstate\n", "shot_end_y=0"},
      {"# the edition\nedition full\nfile SETUP.LK\nend\nstate\n", "edition=full"},
  };
  // The first case has no edition command and must end like the limited one; the third shows that
  // a comment may come before the command and file blocks after it.
  for (const auto& c : kCases) {
    ScratchDir dir;
    const ReplayResult result = run_replay_script(dir, c.script);
    ASSERT_EQ(result.status, 0) << c.script << result.err;
    ASSERT_EQ(result.state_lines().size(), 1u) << c.script;
    EXPECT_EQ(last_field_of(result.state_lines()[0]), c.last_field) << c.script;
  }
}

TEST(Edition, IsChosenOnceAndBeforeTheGameStarts) {
  const struct {
    const char* script;
    const char* error;
  } kCases[] = {
      {"edition demo\n", "line 1: edition is limited or full"},
      {"edition\n", "line 1: edition is limited or full"},
      {"edition full limited\n", "line 1: edition is limited or full"},
      {"edition full\nedition full\n", "line 2: the edition is chosen once"},
      {"wait 1\nedition full\n", "line 2: the edition is chosen before the game starts"},
      {"idle\nedition limited\n", "line 2: the edition is chosen before the game starts"},
  };
  // A repeated or late choice is reported at its own line, not at the first one, and ends the run
  // with status 2.
  for (const auto& c : kCases) {
    ScratchDir dir;
    const ReplayResult result = run_replay_script(dir, c.script);
    EXPECT_EQ(result.status, 2) << c.script;
    EXPECT_NE(result.err.find(std::string("replay: ") + c.error), std::string::npos)
        << c.script << result.err;
  }
}

using EditionRecording = FreshMachineInScratchDir;

TEST_F(EditionRecording, AFullEditionRecordingNamesItsEditionFirst) {
  // The edition is set before the recording starts, so that the head can name it.
  set_edition(Edition::Full);
  ASSERT_TRUE(start_recording((dir_ / "round.txt").string(), "divotcraft 9.9 recording"));
  ASSERT_TRUE(save_recording());
  stop_recording();
  // The 51 characters are 27 for the header line, 13 for the edition line and 11 for the start of
  // the next comment.
  EXPECT_EQ(dir_.read("round.txt").substr(0, 51),
            "# divotcraft 9.9 recording\n"
            "edition full\n"
            "# the files");
}

}  // namespace

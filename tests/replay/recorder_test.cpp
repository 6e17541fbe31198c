// The recorder writes a replay script: the files the game started from, then
// each key at the retrace it arrived; and the script reads back to the same keys.
#include "replay/recorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "platform/platform.h"
#include "replay/replay.h"
#include "support/scratch_fixture.h"

namespace {

using Recorder = FreshMachineInScratchDir;

// Drives the recorder by hand, with frames waited and keys recorded directly, and compares the
// script it produces with the expected text. A recording runs from start_recording through
// save_recording or recorded_script to stop_recording, and the text must be taken before the stop,
// which empties it. The last test checks that key names written into a script are parsed back to
// the same codes.
TEST_F(Recorder, WritesTheStartFilesThenTheKeysAtTheirRetraces) {
  write_text_file("SETUP.LK", "player1 8\n");
  // A hundred bytes need two base64 lines: 57 bytes fill the first with 76 characters, and the
  // other 43 give 60 with padding.
  write_text_file("SCORE.LK", std::string(100, 'x'));
  ASSERT_TRUE(start_recording((dir_ / "round.txt").string(), "divotcraft 9.9 recording"));
  wait_frames(5);
  record_key(kKeySpace);
  // No frame passes between these two keys, so they share one key line, and '#' there is a key,
  // not a comment.
  record_key('#');
  wait_frames(1);
  record_key(kKeyUp);
  // Code 0 has no printable name and is written as 0x00.
  record_key(0);
  wait_frames(7);
  ASSERT_TRUE(save_recording());
  stop_recording();
  // COURSES.LK was never created, hence its nofile line; the closing frame is the sum of the
  // waits, 5 + 1 + 7 = 13.
  EXPECT_EQ(dir_.read("round.txt"),
            "# divotcraft 9.9 recording\n"
            "# the files the game started from\n"
            "file SETUP.LK\n"
            "cGxheWVyMSA4Cg==\n"
            "end\n"
            "file SCORE.LK\n"
            "eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4\n"
            "eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eA==\n"
            "end\n"
            "nofile COURSES.LK\n"
            "# the keys, each at the retrace it arrived\n"
            "wait 5\n"
            "key space #\n"
            "wait 1\n"
            "key up 0x00\n"
            "wait 7\n"
            "# recorded up to frame 13\n");
}

// The page keeps its recording in memory and takes the script when asked.
TEST_F(Recorder, ARecordingWithoutAPathIsKeptInMemoryOnly) {
  write_text_file("SETUP.LK", "player1 8\n");
  ASSERT_TRUE(start_recording("", "divotcraft 9.9 recording"));
  wait_frames(3);
  record_key('x');
  wait_frames(2);
  const std::string script = recorded_script();
  EXPECT_EQ(script.substr(script.find("# the keys")),
            "# the keys, each at the retrace it arrived\nwait 3\nkey x\nwait 2\n"
            "# recorded up to frame 5\n");
  // Without a path there is nothing to write, yet saving still counts as a success.
  EXPECT_TRUE(save_recording());
  stop_recording();
  EXPECT_EQ(recorded_script(), "");
  namespace fs = std::filesystem;
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator{}), 1)
      << "only SETUP.LK";
}

TEST_F(Recorder, ARecordingThatCannotBeWrittenIsRefusedAtTheStart) {
  // The missing parent directory makes the start itself fail, so no recording is left running for
  // save_recording to save.
  EXPECT_FALSE(start_recording((dir_ / "no such dir" / "round.txt").string(), "header"));
  EXPECT_FALSE(recording());
  EXPECT_FALSE(save_recording());
}

TEST(ScriptKeys, EveryKeyCodeReadsBackAsItself) {
  // The loop covers codes 0 to 254; 0xFF is not tried.
  for (int code = 0; code < 0xFF; ++code) {
    const std::string token = key_token(static_cast<uint8_t>(code));
    EXPECT_EQ(parse_key(token), code) << token;
  }
}

}  // namespace
